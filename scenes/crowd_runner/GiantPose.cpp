/*
 * Turns the animator's current state tag and normalized time into a local offset and tilt for the
 * body. Both are computed afresh each frame and overwrite the last pose, so an untagged state
 * keeps no lunge or hop.
 */
#include "scenes/crowd_runner/GiantPose.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "scenes/crowd_runner/CrowdRunnerAnimators.h"

namespace scenes::crowd_runner {

using engine::Quaternion;
using engine::Vector3;

void GiantPose::Start() { anima = GetComponent<engine::Animator>(); }

void GiantPose::LateUpdate() {
    if (!anima || !body) return;
    const engine::AnimatorStateInfo info = anima->GetCurrentAnimatorStateInfo(0);
    const float t = info.normalizedTime;
    Vector3 offset;
    Quaternion tilt;
    if (info.IsTag("Attack")) {
        // Wind up, then lunge forward; the blow lands at the top of the lunge.
        const float cycle = t - std::floor(t);
        // Rises from 0 to 1 at kGiantBlowAt, which must lie strictly between 0 and 1, then falls
        // back to 0. The pitch is -8 degrees at 0, 2 at 0.5 and 32 at 1.
        const float lunge = cycle < kGiantBlowAt ? cycle / kGiantBlowAt : (1 - cycle) / (1 - kGiantBlowAt);
        tilt = Quaternion::Euler(-8 + 40 * lunge * lunge, 0, 0);
        offset.z = 0.25f * lunge;
    } else if (info.IsTag("Dead")) {
        tilt = Quaternion::Euler(-85 * engine::Mathf::Clamp01(t * 2), 0, 0);
    } else if (info.IsTag("Dance")) {
        // The absolute sine peaks twice while the body turns once.
        offset.y = 0.35f * std::fabs(std::sin(t * engine::Mathf::PI * 2));
        tilt = Quaternion::Euler(0, 360 * t, 0);
    }
    body->transform().set_localPosition(offset);
    body->transform().set_localRotation(tilt);
}

}  // namespace scenes::crowd_runner
