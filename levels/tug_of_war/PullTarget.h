// PullTarget: which side the tug-of-war match pulls on the next frame.
#pragma once

#include <cstdint>

namespace TugOfWar {

enum class PullTarget : std::int32_t {
    Enemy = 0,   // the enemy team is being pulled toward the player's side
    Player = 1,  // the player's team is being pulled toward the enemy's side
};

}  // namespace TugOfWar
