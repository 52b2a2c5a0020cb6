// TugOfWarAnimators: the animation controller of the tug-of-war contestants, of both teams.
//
// States and tags: "Pull" (default, looping: leaning back and heaving on the rope), "Fall" on the
// "Fall" trigger from any state, "Down" on the "FallDown" trigger from any state, never left.
#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"

namespace scenes::tug_of_war {

/// One heave on the rope, seconds.
inline constexpr float kHeaveSec = 0.8f;

std::shared_ptr<engine::AnimatorController> MakePullerController();

}  // namespace scenes::tug_of_war
