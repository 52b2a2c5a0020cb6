#include "scenes/tug_of_war/PullerPose.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace scenes::tug_of_war {

using engine::Quaternion;
using engine::Vector3;

void PullerPose::Start() {
    anima = GetComponent<engine::Animator>();
    prisoner = GetComponent<TugOfWar::Prisoner>();
    rigid = GetComponent<engine::Rigidbody>();
}

void PullerPose::LateUpdate() {
    if (!anima || !body) return;
    engine::AnimatorStateInfo info = anima->GetCurrentAnimatorStateInfo(0);
    Vector3 offset;
    Quaternion tilt;
    // Landed: frozen where it fell, its gravity off (a frozen animator is still in its old state).
    const bool landed = prisoner && prisoner->HasFalled() && rigid && !rigid->useGravity;
    if (info.IsTag("Down") || landed) {
        // On its back where it landed, raised by the body's thickness over the floor it sank into.
        const float lying = info.IsTag("Down") ? engine::Mathf::Clamp01(info.normalizedTime * 2) : 1;
        tilt = Quaternion::Euler(0, lyingYawDeg, 0) * Quaternion::Euler(-90 * lying, 0, 0);
        offset = {0, 0.5f, 0};
    } else if (info.IsTag("Fall") || (prisoner && prisoner->HasFalled())) {
        // Thrown back and twisting as it drops.
        float t = engine::Time::time();
        tilt = Quaternion::Euler(-50 + 20 * std::sin(t * 14), 0, 25 * std::sin(t * 9));
    } else {
        // Leaning back on the rope, heaving once a cycle: a frozen animator holds the pose still.
        float heave = std::sin(info.normalizedTime * engine::Mathf::PI * 2);
        tilt = Quaternion::Euler(-22 - 8 * heave, 0, 0);
        offset = {0, -0.05f * std::fabs(heave), -0.08f * heave};
    }
    body->transform().set_localPosition(offset);
    body->transform().set_localRotation(tilt);
}

}  // namespace scenes::tug_of_war
