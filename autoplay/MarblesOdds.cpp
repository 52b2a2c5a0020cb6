#include "autoplay/MarblesOdds.h"

#include <algorithm>

#include "levels/marbles/GameMgr.h"

namespace autoplay {

namespace {

using GuessTheNumber::GameMgr;

constexpr int kSweeps = 400;

/// The values a random integer with these bounds takes, each equally likely: from the lower bound
/// up to but not including the upper, the lower when both are equal, and (upper, lower] when inverted.
void AddUniform(std::map<int, double>& picks, int lower, int upper, double weight) {
    if (lower == upper) {
        picks[lower] += weight;
        return;
    }
    const int from = lower < upper ? lower : upper + 1, to = lower < upper ? upper - 1 : lower;
    for (int k = from; k <= to; ++k) picks[k] += weight / (to - from + 1);
}

}  // namespace

std::map<int, double> MarblesOdds::EnemyPicks(int enemyCount) {
    std::map<int, double> picks;
    // The band is a number from 1 to 100: 80 of them draw from the first range, 15 the second, 5 the third.
    for (int band : {1, 81, 96}) {
        const double weight = band == 1 ? 0.80 : band == 81 ? 0.15 : 0.05;
        const GameMgr::PickBounds bounds = GameMgr::EnemyPickBounds(enemyCount, band);
        AddUniform(picks, bounds.lower, bounds.upper, weight);
    }
    return picks;
}

const MarblesOdds& MarblesOdds::Solved() {
    static const MarblesOdds solved;
    return solved;
}

MarblesOdds::MarblesOdds() {
    constexpr int kFewest = GameMgr::kFewestToPlay;
    // Won once the enemy is below two marbles, lost once the player is.
    for (int p = kMarbles - kFewest + 1; p <= kMarbles; ++p) calling_[p] = hiding_[p] = 1;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        for (int p = kFewest; p <= kMarbles - kFewest; ++p) {
            const int e = kMarbles - p;
            // Calling: a right call wins the hidden count, a wrong one pays it; then the player hides.
            double odd = 0, even = 0;
            for (auto [k, chance] : EnemyPicks(e)) {
                const double right = hiding_[p + std::min(k, e)], wrong = hiding_[p - std::min(k, p)];
                odd += chance * (k % 2 == 1 ? right : wrong);
                even += chance * (k % 2 == 0 ? right : wrong);
            }
            callOdd_[p] = odd > even;
            calling_[p] = std::max(odd, even);
            // Hiding k: the enemy calls at random, so half the time the player pays k, half it wins k.
            double best = -1;
            for (int k = 1; k <= p; ++k) {
                const double chance = 0.5 * calling_[p - k] + 0.5 * calling_[p + std::min(k, e)];
                if (chance > best + 1e-12) {
                    best = chance;
                    hide_[p] = k;
                }
            }
            hiding_[p] = best;
        }
    }
}

bool MarblesOdds::CallOdd(int playerCount) const { return callOdd_[std::clamp(playerCount, 0, kMarbles)]; }

int MarblesOdds::Hide(int playerCount) const { return std::max(1, hide_[std::clamp(playerCount, 0, kMarbles)]); }

double MarblesOdds::WinChance(int playerCount, bool playerCalls) const {
    const int p = std::clamp(playerCount, 0, kMarbles);
    return playerCalls ? calling_[p] : hiding_[p];
}

}  // namespace autoplay
