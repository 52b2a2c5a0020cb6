// GameMgr: the referee of the marbles duel. It holds both sides' counts (always 20 together),
// decides who starts, makes the enemy's choices, resolves every call, decides when the duel is over
// (a side below two marbles) and paces the hand-over from one turn to the next.
//
// It drives four companions on its children ("HandMgr", "ButtonMgr", "InfoMgr", "MarbleMgr") and
// hears the player through the game event bag; the result goes to the HUD panel the same way.
// Turns alternate strictly, whatever the outcome of a call.
//
// The enemy calls once per enemy's turn: further confirm presses in that turn (the ok button stays
// shown until the next turn) are ignored, so that one hidden count is never resolved twice. The pile
// is frozen when the call is made: the player's hidden count is fixed then, though the enemy's hand
// shows its call for 1.9 s before it is resolved.
#pragma once

#include "levels/marbles/ButtonMgr.h"
#include "levels/marbles/HandMgr.h"
#include "levels/marbles/InfoMgr.h"
#include "levels/marbles/MarbleMgr.h"
#include "levels/marbles/SinglePlay.h"
#include "levels/marbles/Turn.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace GuessTheNumber {

class GameMgr : public engine::Component {
public:
    static constexpr int kStartingMarbles = 10;  // each side's, when the referee starts
    static constexpr int kFewestToPlay = 2;      // a side below this has lost
    static constexpr float kEnemyCallSec = 1.9f; // from the enemy's call to its resolution
    static constexpr float kReleaseSec = 2.8f;   // from a resolution to the smoke going off
    static constexpr float kAfterTurnSec = 2;

    /// The random-integer bounds of the enemy's hidden count in a band (1 to 100) for E marbles:
    /// the products E x 0.4 and E x 0.7 are taken in single precision.
    struct PickBounds {
        int lower, upper;
    };
    static PickBounds EnemyPickBounds(int enemyNumber, int band);

    // The duel's state; only the referee writes it (the score on the HUD reads the counts).
    SinglePlay mSingleResult = SinglePlay::None;
    bool mGameOver = false;
    int mEnemyNumber = 0;
    int mPlayerNumber = 0;
    int mEnemyPick = 0;   // the enemy's hidden count in a player's turn
    int mPlayerPick = 0;  // the player's hidden count in an enemy's turn
    Turn mGameTurn = Turn::None;

private:
    engine::Ref<HandMgr> mHandMgr;
    engine::Ref<ButtonMgr> mButtonMgr;
    engine::Ref<InfoMgr> mInfoMgr;
    engine::Ref<MarbleMgr> mMarbleMgr;

public:
    int mPlayerToEnemy = 0;  // of the last resolution that moved marbles to the enemy
    int mEnemyToPlayer = 0;  // of the last that moved marbles into the pile (returning ones counted)

private:
    bool mEnemyCalled = false;  // the enemy has called in this enemy's turn

public:
    void Awake() override;
    void Start() override;

    void RandomStart();
    void PlayerTurn();
    void EnemyTurn();
    void EnemyPickNumber();
    void PlayerGuessOdd();
    void PlayerGuessEven();
    void PlayerHitGuess();
    void PlayerMissGuess();
    void AddPlayerPick() { ++mPlayerPick; }
    void EnemyRandomGuess();
    void EnemyGuessOdd();
    void EnemyGuessEven();
    void EnemyHitGuess();
    void EnemyMissGuess();
    void ResultCheck();
    void SwitchTurn();

private:
    /// The player pays `pick` marbles to the enemy, or all it has when it has fewer.
    void PlayerPays(int pick);
    engine::Routine ComplexAnim();
    engine::Routine EnemyPressOdd();
    engine::Routine EnemyPressEven();
    engine::Routine EnemyPress(bool callsOdd);
    engine::Routine StartWait();
};

}  // namespace GuessTheNumber
