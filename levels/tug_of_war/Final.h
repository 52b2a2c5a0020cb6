// Final: how the tug-of-war match is decided, by the first contestant dragged over the edge.
#pragma once

#include <cstdint>

namespace TugOfWar {

enum class Final : std::int32_t {
    None = 0,  // undecided
    Win = 1,   // an enemy contestant has fallen
    Lose = 2,  // a contestant of the player's team has fallen
};

}  // namespace TugOfWar
