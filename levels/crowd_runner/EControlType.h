// EControlType: what the crowd controller does every frame.
#pragma once

#include <cstdint>

namespace LevelTorvik::Scripts {

enum class EControlType : std::int32_t {
    None = 0,         // the crowd has arrived; the giant is growing
    ControlMove = 1,  // drag steering, forward run, destination check, enemy detection
    AutoAttack = 2,   // moving the crowd toward the detected squad until it is gone
    GiantAttack = 3,  // counting taps and setting the giant's attack rate once per period
};

}  // namespace LevelTorvik::Scripts
