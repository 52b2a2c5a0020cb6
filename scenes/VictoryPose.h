// VictoryPose: a winner whose level has no win state of its own (the bridge's player, the crowd's
// giant, the winning tug-of-war team) celebrates once the level shows its win page: after a beat
// it turns to face the camera and hops. Drawing only: it moves the figure's visual root, after the
// figure's own pose, and never the contestant, its animator or anything the game reads.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace scenes {

class VictoryPose : public engine::Component {
public:
    static constexpr float kDelaySec = 0.6f;   // lets a last jump land first
    static constexpr float kHopSec = 0.5f;     // one hop
    static constexpr float kHopHeight = 0.35f;  // world units, at the figure's scale
    static constexpr float kTurnSec = 0.3f;

    engine::Ref<engine::GameObject> body;  // the figure's visual root
    /// Degrees about the up axis that turn the figure from its own forward to the camera.
    float turnToCameraDeg = 180;

    void LateUpdate() override;

private:
    float sec_ = 0;
};

/// Makes the figure `body` of `winner` (an object whose pose, if any, is set before this runs)
/// celebrate at the level's win.
VictoryPose* AddVictoryPose(engine::GameObject& winner, engine::GameObject* body, float turnToCameraDeg = 180);

}  // namespace scenes
