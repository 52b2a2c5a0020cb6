// JumperSteps: the moves the player's and the computer jumpers share: walking to a spot, the jump's
// impulse, the pull toward the jump target, and reading the animation state's tag.
#pragma once

#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace JumperSteps {

inline constexpr float kWalkStep = 0.03f;      // world units per step of a walk
inline constexpr float kArrivedWithin = 0.2f;  // world units from the spot walked to
inline constexpr float kJumpImpulse = 6;       // newton-seconds, straight up

/// Moves `self` toward `spot` by at most one walking step and sets "isRun"; true once it is
/// within kArrivedWithin (the caller sets "isRun" back).
bool WalkToward(engine::Transform& self, engine::Vector3 spot, engine::Animator* anima);

/// Fires "Jump" and pushes the body up: the impulse makes the arc.
void Jump(engine::Animator* anima, engine::Rigidbody* body);

/// Moves `self` a fraction (limited to [0, 1]) of the way to `target`; nothing without a target.
void PullToward(engine::Transform& self, const engine::Transform* target, float fraction);

/// Whether the animator's current state carries `tag`; false without an animator.
bool StateIs(const engine::Animator* anima, std::string_view tag);

}  // namespace JumperSteps
