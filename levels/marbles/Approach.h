// Approach: one frame of the duel's movement rule: an object moves a fixed fraction of the way to
// its target until it is within a squared distance of it (it is never snapped onto the target).
#pragma once

#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace GuessTheNumber {

/// Moves `mover` `fraction` of the way from its world position to `target` when it is farther than
/// the threshold (squared world units); true if it moved, so that the caller waits a frame and asks again.
inline bool Approach(engine::Transform& mover, engine::Vector3 target, float fraction, float stopWithinSqr) {
    engine::Vector3 at = mover.position();
    if ((target - at).sqrMagnitude() <= stopWithinSqr) return false;
    mover.set_position(engine::Vector3::Lerp(at, target, fraction));
    return true;
}

}  // namespace GuessTheNumber
