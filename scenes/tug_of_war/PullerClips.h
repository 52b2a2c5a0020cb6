// PullerClips: the tug-of-war contestants' movements: heaving on the rope while leaning back
// ("Pull"), thrown over the edge flailing ("Fall"), and lying where they landed, one way per
// variant ("Down0".."Down4"), so that a heap of fallen splays.
#pragma once

#include <memory>

#include "platform/anim/PoseLibrary.h"

namespace scenes::tug_of_war {

inline constexpr int kLyingVariants = 5;

std::shared_ptr<const engine::PoseLibrary> PullerClips();

}  // namespace scenes::tug_of_war
