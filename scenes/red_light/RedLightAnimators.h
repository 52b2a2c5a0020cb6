// RedLightAnimators: the animation controllers of the red-light contestants and soldiers.
//
// Contestant ("runner"): parameters "setRun" (int), "isRun", "setDead" (int), "isDead", "isWin".
//   Idle  tag "Stand", the default, looping
//   Run0..Run5  tag "Run", looping, chosen by "setRun" when "isRun" goes true
//   Stop  tag "Stop", kStopSec, entered from a run when "isRun" goes false, then Idle
//   Dead0..Dead6  tag "Dead", chosen by "setDead" once "isDead" is set, from any state
//   Win  tag "Win", looping, from any living state once "isWin" is set
// Soldier ("soldier"): trigger "Shoot"; Idle (tag "Stand") and Shoot (tag "Shoot", event "Fire"
//   at its start, back to Idle at its end). Every trigger restarts the shot.
#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"

namespace scenes::red_light {

/// How long a contestant slows down after a run before standing still, seconds.
inline constexpr float kStopSec = 0.4f;
/// How long one shot of a soldier lasts, seconds.
inline constexpr float kShootSec = 0.5f;

std::shared_ptr<engine::AnimatorController> MakeRunnerController();
std::shared_ptr<engine::AnimatorController> MakeSoldierController();

}  // namespace scenes::red_light
