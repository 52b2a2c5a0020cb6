// CrowdRunnerAnimators: the animation controllers of the crowd runner: the runners of both sides
// ("Run") and the two giants (an attack cycle on "Awake" whose rate is "AttackSpeed" and whose
// "HitBody" event lands each blow, then "Dead" or "Dance").
#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"

namespace scenes::crowd_runner {

/// Seconds of one attack cycle at rate 1, and the point of it (normalised) where the blow lands.
inline constexpr float kGiantAttackSec = 1;
inline constexpr float kGiantBlowAt = 0.6f;

/// A crowd member or an enemy: "Idle", and "Run" while the bool "Run" is set.
std::shared_ptr<engine::AnimatorController> MakeRunnerController(const char* name);

/// A giant whose attack cycle starts at `attackSpeed` (the float "AttackSpeed").
std::shared_ptr<engine::AnimatorController> MakeGiantController(const char* name, float attackSpeed);

}  // namespace scenes::crowd_runner
