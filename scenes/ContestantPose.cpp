#include "scenes/ContestantPose.h"

#include <cmath>
#include <iterator>

#include "platform/core/Mathf.h"

namespace scenes {

using engine::Quaternion;
using engine::Vector3;

void ContestantPose::Start() { anima = GetComponent<engine::Animator>(); }

void ContestantPose::LateUpdate() {
    if (!anima || !body) return;
    engine::AnimatorStateInfo info = anima->GetCurrentAnimatorStateInfo(0);
    float t = info.normalizedTime;
    Vector3 offset;
    Quaternion tilt;
    Vector3 scale = Vector3::one();
    if (info.IsTag("Run")) {
        // Two strides per cycle, leaning into the run.
        offset.y = 0.08f * std::fabs(std::sin(t * engine::Mathf::PI * 2));
        tilt = Quaternion::Euler(12, 0, 0);
    } else if (info.IsTag("Stop")) {
        tilt = Quaternion::Euler(-6 * (1 - engine::Mathf::Clamp01(t)), 0, 0);
    } else if (info.IsTag("Dead")) {
        // Each death variant falls its own way: forwards, backwards or to a side.
        float fall = 90 * engine::Mathf::Clamp01(t * 3);
        int variant = anima->GetInteger("setDead");
        static constexpr Vector3 kFallAxes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1},
                                                {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}};
        tilt = Quaternion::AngleAxis(fall, kFallAxes[static_cast<unsigned>(variant) % std::size(kFallAxes)]);
        offset.y = 0.15f * engine::Mathf::Clamp01(t * 3);
    } else if (info.IsTag("Jump")) {
        // Crouched at take-off and landing, stretched at the top of the arc.
        float arc = std::sin(engine::Mathf::Clamp01(t) * engine::Mathf::PI);
        scale = {1, 0.85f + 0.25f * arc, 1};
        tilt = Quaternion::Euler(15 * arc, 0, 0);
    } else if (info.IsTag("Die")) {
        // A slow tumble forward as it drops.
        tilt = Quaternion::Euler(200 * t, 0, 30 * t);
        offset.y = 0.9f * engine::Mathf::Clamp01(t);
    } else if (info.IsTag("Win")) {
        offset.y = 0.3f * std::fabs(std::sin(t * engine::Mathf::PI));
    }
    body->transform().set_localPosition(offset);
    body->transform().set_localRotation(tilt);
    body->transform().set_localScale(scale);
}

}  // namespace scenes
