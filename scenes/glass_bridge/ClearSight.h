// ClearSight: the player's contestant is never hidden behind a computer contestant: one that stands
// between the camera and the player, over the player's figure on the screen (as the crowd does at
// the back of the start platform), is not drawn until it has moved clear. Drawing only: the
// contestants, their colliders and their play are untouched.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace scenes::glass_bridge {

class ClearSight : public engine::Component {
public:
    static constexpr float kFigureHeight = 1.9f;     // world units, feet to the top of the head
    static constexpr float kFigureHalfWidth = 0.4f;  // world units

    engine::Ref<engine::Transform> player;
    /// The other contestants' visual roots (their figures).
    std::vector<engine::Ref<engine::GameObject>> others;

    void LateUpdate() override;

private:
    // Whether each of `others` was last set drawn (1), hidden (0) or not yet set (-1): a figure's
    // renderers are walked only when that changes.
    std::vector<signed char> drawn_;
    // Each figure's feet as last read; read again only when its transform or a parent was written.
    std::vector<engine::Vector3> feet_;
    std::vector<const engine::Transform*> feetFrom_;  // the transform they were read from
    // What the last frame's decisions were made from: the camera's view and the player's feet (bit
    // for bit), and the pose stamp then; a figure that has not moved since under the same view
    // stays as it was.
    std::array<float, 16> view_{};
    std::uint64_t decidedAtStamp_ = 0;
};

}  // namespace scenes::glass_bridge
