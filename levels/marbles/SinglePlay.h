// SinglePlay: the outcome of one call of the marbles duel, as the referee resolves it and the hands play it.
#pragma once

#include <cstdint>

namespace GuessTheNumber {

enum class SinglePlay : std::int32_t {
    PlayerHit = 0,   // the player called the enemy's hidden count right
    PlayerMiss = 1,  // the player called it wrong
    EnemyHit = 2,    // the enemy called the player's hidden count right
    EnemyMiss = 3,   // the enemy called it wrong
    None = 4,        // nothing resolved yet
};

}  // namespace GuessTheNumber
