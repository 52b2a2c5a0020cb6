// MarblesOdds: the best honest play of the marbles duel, worked out from its rules alone: which
// parity to call for the enemy's hidden count, and how many marbles to hide, for each count a
// player can read on the HUD. It chooses whatever gives the best chance of winning the duel.
#pragma once

#include <array>
#include <map>

namespace autoplay {

class MarblesOdds {
public:
    static constexpr int kMarbles = 20;  // both sides together

    /// Solves the duel once: a few hundred sweeps over its 17 open counts.
    MarblesOdds();
    /// The duel solved once for the process: the rules never change, so every bot shares it.
    static const MarblesOdds& Solved();

    /// The chance of each hidden count the enemy draws when it holds `enemyCount` marbles.
    static std::map<int, double> EnemyPicks(int enemyCount);

    /// Whether to call "odd" for the enemy's hidden count, holding `playerCount` (the enemy the rest).
    bool CallOdd(int playerCount) const;
    /// How many marbles to hide, holding `playerCount`.
    int Hide(int playerCount) const;
    /// The chance of winning from `playerCount`, at the start of the turn where the player calls
    /// (`playerCalls`) or hides.
    double WinChance(int playerCount, bool playerCalls) const;

private:
    std::array<double, kMarbles + 1> calling_{}, hiding_{};
    std::array<bool, kMarbles + 1> callOdd_{};
    std::array<int, kMarbles + 1> hide_{};
};

}  // namespace autoplay
