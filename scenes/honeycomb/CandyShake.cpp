/*
 * Places the camera each frame at the position saved in Start plus a fresh offset, so offsets
 * never accumulate.
 */
#include "scenes/honeycomb/CandyShake.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace scenes::honeycomb {

void CandyShake::Start() { rest_ = transform().position(); }

void CandyShake::LateUpdate() {
    if (!shaker) return;
    constexpr float kTwoPi = 6.2831853f;
    const float reach = amplitude * shaker->GetFloat("ShakeSpeed");
    const float phase = kTwoPi * shaker->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Both sines complete whole cycles per animation loop, so wrapping causes no jump.
    transform().set_position(rest_ + engine::Vector3{reach * std::sin(phase), 0, reach * std::sin(2 * phase + 1)});
}

}  // namespace scenes::honeycomb
