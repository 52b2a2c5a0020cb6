/*
 * Waits out a delay after the win, then lays a turn and repeated hops over the figure's pose.
 */
#include "scenes/VictoryPose.h"

#include <algorithm>
#include <cmath>

#include "flow/LevelOutcome.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace scenes {

void VictoryPose::LateUpdate() {
    if (!body || CurrentLevelOutcome() != LevelOutcome::Win) return;
    sec_ += engine::Time::deltaTime();
    const float t = sec_ - kDelaySec;
    if (t <= 0) return;
    engine::Transform& figure = body->transform();
    const float turned = std::min(t / kTurnSec, 1.0f);
    // The turn and the hop add to this frame's pose, so something must set that pose anew each
    // frame or they pile up.
    figure.set_localRotation(engine::Quaternion::Euler(0, turnToCameraDeg * turned, 0) * figure.localRotation());
    // Peaks at 1 when t is 0.25 and is back at 0 at 0.5: one hop.
    const float hop = std::abs(std::sin(3.14159265f * t / kHopSec));
    figure.set_localPosition(figure.localPosition() + engine::Vector3{0, kHopHeight * hop, 0});
}

VictoryPose* AddVictoryPose(engine::GameObject& winner, engine::GameObject* body, float turnToCameraDeg) {
    auto* pose = winner.AddComponent<VictoryPose>();
    pose->body = body;
    pose->turnToCameraDeg = turnToCameraDeg;
    return pose;
}

}  // namespace scenes
