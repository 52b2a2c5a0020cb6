/*
 * Watches the duel for changes by comparing its result, turn and player count with those kept from
 * the previous frame. A new result is put into words, tinted by the gain and shown; a change of
 * turn without a new result hides it again.
 */
#include "scenes/marbles/OutcomeLine.h"

#include <cstdlib>

#include "flow/PageShow.h"

namespace scenes::marbles {

namespace {

using GuessTheNumber::SinglePlay;
using GuessTheNumber::Turn;

constexpr engine::Color kGain{0.06f, 0.36f, 0.20f};
constexpr engine::Color kLoss{0.42f, 0.05f, 0.09f};
constexpr engine::Color kEven{0.20f, 0.20f, 0.23f};

std::string Marbles(int n) { return std::to_string(n) + (n == 1 ? " marble" : " marbles"); }

std::string Moves(int playerGain) {
    if (playerGain == 0) return "no marble changes hands.";
    return (playerGain > 0 ? "you win " : "you pay ") + Marbles(std::abs(playerGain)) + ".";
}

}  // namespace

std::string OutcomeLine::Describe(SinglePlay outcome, int hidden, int playerGain) {
    const bool enemyCalled = outcome == SinglePlay::EnemyHit || outcome == SinglePlay::EnemyMiss;
    const bool right = outcome == SinglePlay::PlayerHit || outcome == SinglePlay::EnemyHit;
    if (!enemyCalled)
        return std::string(right ? "RIGHT!" : "WRONG!") + "\nThe enemy hid " + std::to_string(hidden) + ": " +
               Moves(playerGain);
    // The call is worked back from the hidden count: with 3 hidden a right call was ODD and a
    // wrong one EVEN, with 4 hidden the reverse.
    const bool calledOdd = right == (hidden % 2 == 1);
    return std::string("THE ENEMY CALLED ") + (calledOdd ? "ODD" : "EVEN") + (right ? ": RIGHT" : ": WRONG") +
           "\nYou hid " + std::to_string(hidden) + ": " + Moves(playerGain);
}

void OutcomeLine::LateUpdate() {
    if (!duel) return;
    if (duel->mSingleResult != seenResult_) {
        // Turns alternate, so every resolution leaves an outcome other than the one before.
        seenResult_ = duel->mSingleResult;
        const int gain = duel->mPlayerNumber - seenPlayer_;
        // The side whose turn it is makes the call, so the hidden count is the other side's pick.
        const int hidden = duel->mGameTurn == Turn::PlayerTurn ? duel->mEnemyPick : duel->mPlayerPick;
        if (text) text->text = Describe(seenResult_, hidden, gain);
        if (back) back->color = gain > 0 ? kGain : gain < 0 ? kLoss : kEven;
        SetShown(line, true);
    } else if (duel->mGameTurn != seenTurn_) {
        SetShown(line, false);
    }
    // Stored last, since the gain above is measured against the previous frame's count: 10 then 13
    // gives +3.
    seenTurn_ = duel->mGameTurn;
    seenPlayer_ = duel->mPlayerNumber;
}

}  // namespace scenes::marbles
