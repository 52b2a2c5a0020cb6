// TumblingPiece: moves a loose piece that is only looked at (a shard, a crumb) as if thrown: it
// falls under its own gravity and spins, lands at a floor height if it has one, and is removed
// once it has dropped out of sight. No physics body: the game's simulation never sees it, and
// the same frame times move it the same way.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace scenes {

class TumblingPiece : public engine::Component {
public:
    engine::Vector3 velocity;  // world units per second
    engine::Vector3 spinAxis = engine::Vector3::up();
    float spinDegPerSec = 0;
    float gravity = 9.81f;  // world units per second squared
    /// The height of its lowest point's rest: where it stops, as it lies. None: it falls on.
    std::optional<float> floorY;
    float removeBelowY = -40;

    void Update() override;

private:
    bool landed_ = false;
};

/// A number in [0, 1) that depends only on `key` and `salt`: the look of a piece, the same every run.
float Scatter(unsigned key, unsigned salt);

}  // namespace scenes
