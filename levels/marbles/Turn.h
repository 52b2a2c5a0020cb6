// Turn: whose turn the marbles duel is in.
#pragma once

#include <cstdint>

namespace GuessTheNumber {

enum class Turn : std::int32_t {
    PlayerTurn = 0,  // the enemy hides, the player calls
    EnemyTurn = 1,   // the player hides, the enemy calls
    None = 2,        // no turn has begun yet
};

}  // namespace GuessTheNumber
