// GlassBridgeAnimators: the animation controller of the glass bridge's contestants, the player's
// and the computer jumpers alike.
//
// States and tags: "Stand" (default, looping), "Run" while "isRun", "Jump" on the "Jump" trigger
// for about the air time of a jump, then back to "Stand"; "Die" on the "Die" trigger from any state,
// never left; "Win" while "isWin". The jumpers choose their next jump only in a "Stand" state, and
// the computer jumpers move toward their target only in a "Jump" state.
#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"

namespace scenes::glass_bridge {

/// Seconds in the air of a jump from row to row: the upward impulse of 6 on a body of 1 kg under
/// gravity, with the jumper pulled 5 % of the way to the pane's centre every physics step,
/// lands after about 0.9 s.
inline constexpr float kJumpSec = 1.0f;

std::shared_ptr<engine::AnimatorController> MakeJumperController();

}  // namespace scenes::glass_bridge
