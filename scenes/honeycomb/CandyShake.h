// CandyShake: shows the candy trembling by shaking the camera after the needle's shake animation.
//
// The camera moves, not the candy: the pieces and the needle stay where the carving put them, and
// the physics never sees the trembling.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace scenes::honeycomb {

/// On the camera: offsets it from where it stood by the shake animation's phase, the further the
/// faster the shake plays.
class CandyShake : public engine::Component {
public:
    engine::Ref<engine::Animator> shaker;
    /// World units of offset per unit of "ShakeSpeed".
    float amplitude = 0.0006f;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 rest_;  // where the camera stands when still
};

}  // namespace scenes::honeycomb
