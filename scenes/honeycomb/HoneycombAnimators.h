// HoneycombAnimators: the animation controller of the honeycomb level's needle.
#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"

namespace scenes::honeycomb {

/// One loop of the shake at rate 1, seconds.
inline constexpr float kShakeLoopSec = 0.3f;

/// "needle": one looping state "Shake" played at the rate "ShakeSpeed" (1 at the start): still at
/// 0, a tremble at 1, a hard shake at 6.
std::shared_ptr<engine::AnimatorController> MakeNeedleController();

}  // namespace scenes::honeycomb
