/*
 * Referees the marble duel: it keeps both marble counts, settles each odd or even call and passes
 * the turn, driven by events. A call moves marbles in one of the four hit or miss methods,
 * ResultCheck then sends the end event if a side has too few, and ComplexAnim shows the transfer
 * and switches the turn unless the game is over. The fields mSingleResult, mPlayerToEnemy and
 * mEnemyToPlayer carry the result to the hands, so they must be written before ComplexAnim starts.
 */
#include "levels/marbles/GameMgr.h"

#include <algorithm>
#include <cmath>

#include "framework/GameEventSystem.h"
#include "levels/marbles/AbButton.h"
#include "levels/marbles/ButtonMgr.h"
#include "levels/marbles/HandMgr.h"
#include "levels/marbles/InfoMgr.h"
#include "levels/marbles/MarbleMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace GuessTheNumber {

namespace {

template <typename T>
engine::Ref<T> Companion(const engine::Transform& self, const char* name) {
    for (engine::Transform* child : self.children())
        if (child->gameObject().name == name) return child->gameObject().GetComponent<T>();
    return nullptr;
}

// Zero counts as even: an enemy calling even when the player hides nothing is right, though no
// marble moves.
bool IsOdd(int count) { return count % 2 == 1; }

}  // namespace

// The upper bound is exclusive. With 10 marbles, bands 1 to 80 give 1 to 3, bands 81 to 95 give 4
// to 6, and bands 96 to 100 give 7 to 10, so the enemy hides few marbles four times in five.
GameMgr::PickBounds GameMgr::EnemyPickBounds(int enemyNumber, int band) {
    const float e = static_cast<float>(enemyNumber);
    const float twoFifths = e * 0.4f;
    const float sevenTenths = e * 0.7f;
    if (band <= 80) return {1, static_cast<int>(std::floor(twoFifths))};
    if (band <= 95) return {static_cast<int>(std::floor(twoFifths)), static_cast<int>(std::ceil(sevenTenths))};
    return {static_cast<int>(std::floor(sevenTenths)), enemyNumber + 1};
}

void GameMgr::Awake() {
    mHandMgr = Companion<HandMgr>(transform(), "HandMgr");
    mButtonMgr = Companion<ButtonMgr>(transform(), "ButtonMgr");
    mInfoMgr = Companion<InfoMgr>(transform(), "InfoMgr");
    mMarbleMgr = Companion<MarbleMgr>(transform(), "MarbleMgr");
    // Done in Awake, before the buttons start: clearing later could let a second button register
    // the lock handlers again.
    AbButton::ClearClassFlags();
}

void GameMgr::Start() {
    mEnemyNumber = kStartingMarbles;
    mPlayerNumber = kStartingMarbles;
    GameEventSystem::RegistEvent(GameEvent::PlayerTurn, CallBack<>(this, &GameMgr::PlayerTurn));
    GameEventSystem::RegistEvent(GameEvent::EnemyTurn, CallBack<>(this, &GameMgr::EnemyTurn));
    GameEventSystem::RegistEvent(GameEvent::PlayerGuessOdd, CallBack<>(this, &GameMgr::PlayerGuessOdd));
    GameEventSystem::RegistEvent(GameEvent::PlayerGuessEven, CallBack<>(this, &GameMgr::PlayerGuessEven));
    GameEventSystem::RegistEvent(GameEvent::PlayerPick, CallBack<>(this, &GameMgr::AddPlayerPick));
    GameEventSystem::RegistEvent(GameEvent::EnemyRandomGuess, CallBack<>(this, &GameMgr::EnemyRandomGuess));
    StartCoroutine(StartWait());
}

engine::Routine GameMgr::StartWait() {
    co_await engine::NextFrame();  // every component of the scene has started and registered by now
    RandomStart();
}

void GameMgr::RandomStart() {
    if (IsOdd(engine::Random::Range(1, 11)))
        PlayerTurn();
    else
        EnemyTurn();
}

void GameMgr::PlayerTurn() {
    GameEventSystem::SendEvent(GameEvent::UnlockPress);
    if (mHandMgr) mHandMgr->PlayerTurn();
    if (mButtonMgr) mButtonMgr->PlayerTurn();
    if (mInfoMgr) mInfoMgr->PlayerTurn();
    if (mMarbleMgr) mMarbleMgr->FreezAll();
    // The hidden count is fixed as the turn opens, so the player's call is judged against a number
    // already drawn.
    EnemyPickNumber();
    mGameTurn = Turn::PlayerTurn;
}

void GameMgr::EnemyTurn() {
    GameEventSystem::SendEvent(GameEvent::UnlockPress);
    GameEventSystem::SendEvent(GameEvent::OkBtnRefresh);
    // The pick returns to zero before the marbles are unfrozen, so what the player hides is
    // counted afresh each turn.
    mPlayerPick = 0;
    mEnemyCalled = false;
    if (mHandMgr) mHandMgr->EnemyTurn();
    if (mButtonMgr) mButtonMgr->EnemyTurn();
    if (mInfoMgr) mInfoMgr->EnemyTurn();
    if (mMarbleMgr) mMarbleMgr->UnFreezAll();
    mGameTurn = Turn::EnemyTurn;
}

void GameMgr::EnemyPickNumber() {
    const int band = engine::Random::Range(1, 101);
    const PickBounds bounds = EnemyPickBounds(mEnemyNumber, band);
    mEnemyPick = engine::Random::Range(bounds.lower, bounds.upper);
    if (mHandMgr) mHandMgr->EnemyGrabMarble(mEnemyPick);
}

void GameMgr::PlayerGuessOdd() {
    if (IsOdd(mEnemyPick))
        PlayerHitGuess();
    else
        PlayerMissGuess();
    ResultCheck();
}

void GameMgr::PlayerGuessEven() {
    if (!IsOdd(mEnemyPick))
        PlayerHitGuess();
    else
        PlayerMissGuess();
    ResultCheck();
}

void GameMgr::PlayerHitGuess() {
    mSingleResult = SinglePlay::PlayerHit;
    // The cap keeps the enemy's count from going below zero.
    const int moved = std::min(mEnemyPick, mEnemyNumber);
    mEnemyToPlayer = moved;
    mEnemyNumber -= moved;
    mPlayerNumber += moved;
}

void GameMgr::PlayerMissGuess() {
    mSingleResult = SinglePlay::PlayerMiss;
    PlayerPays(mEnemyPick);
}

// Settles both ways the player can lose marbles, a wrong call and a right call by the enemy. A
// pick of 6 with 4 marbles left moves 4.
void GameMgr::PlayerPays(int pick) {
    const int moved = std::min(pick, mPlayerNumber);
    mPlayerToEnemy = moved;
    mEnemyNumber += moved;
    mPlayerNumber -= moved;
}

void GameMgr::EnemyRandomGuess() {
    if (mGameTurn != Turn::EnemyTurn || mEnemyCalled) return;  // one call per enemy's turn
    mEnemyCalled = true;
    if (engine::Random::Range(1, 51) < 26)
        StartCoroutine(EnemyPressOdd());
    else
        StartCoroutine(EnemyPressEven());
}

void GameMgr::EnemyGuessOdd() { StartCoroutine(EnemyPressOdd()); }

void GameMgr::EnemyGuessEven() { StartCoroutine(EnemyPressEven()); }

engine::Routine GameMgr::EnemyPressOdd() { return EnemyPress(true); }

engine::Routine GameMgr::EnemyPressEven() { return EnemyPress(false); }

engine::Routine GameMgr::EnemyPress(bool callsOdd) {
    // The hidden count is fixed when the call is made: the player sees the enemy's hand go to its
    // button long before the call is resolved, and a marble added then must not count.
    if (mMarbleMgr) mMarbleMgr->FreezAll();
    if (mHandMgr) callsOdd ? mHandMgr->EnemyPressOddBotton() : mHandMgr->EnemyPressEvenBotton();
    co_await engine::WaitForSeconds(kEnemyCallSec);
    // The enemy is right when the parity matches its call: 3 hidden and odd called is a hit.
    if (IsOdd(mPlayerPick) == callsOdd)
        EnemyHitGuess();
    else
        EnemyMissGuess();
    ResultCheck();
}

void GameMgr::EnemyHitGuess() {
    mSingleResult = SinglePlay::EnemyHit;
    PlayerPays(mPlayerPick);
}

void GameMgr::EnemyMissGuess() {
    mSingleResult = SinglePlay::EnemyMiss;
    const int k = mPlayerPick;
    // mEnemyToPlayer is the number handed over, not the gain. With 3 hidden and 10 enemy marbles
    // it is 6 while the counts change by 3; with 5 hidden and 4 enemy marbles it is 9 and the
    // enemy drops to 0.
    if (k < mEnemyNumber) {
        mEnemyToPlayer = 2 * k;  // the player's own k come back, and k more won
        mEnemyNumber -= k;
        mPlayerNumber += k;
    } else {
        mEnemyToPlayer = k + mEnemyNumber;
        mPlayerNumber += mEnemyNumber;
        mEnemyNumber = 0;
    }
}

void GameMgr::ResultCheck() {
    if (mPlayerNumber < kFewestToPlay) {
        GameEventSystem::SendEvent(GameEvent::UIGameFail);
        mGameOver = true;
    } else if (mEnemyNumber < kFewestToPlay) {
        GameEventSystem::SendEvent(GameEvent::UIGameWin);
        mGameOver = true;
    }
    // Starts even when the duel is over, so the last transfer is still shown; mGameOver, set
    // above, then keeps the turn from switching.
    StartCoroutine(ComplexAnim());
}

engine::Routine GameMgr::ComplexAnim() {
    if (mHandMgr) {
        if (mGameTurn == Turn::EnemyTurn)
            mHandMgr->MyReleaseMarble(mSingleResult, mPlayerToEnemy, mEnemyToPlayer);
        else if (mGameTurn == Turn::PlayerTurn)
            mHandMgr->EnemyReleaseMarble(mSingleResult, mPlayerToEnemy, mEnemyToPlayer);
    }
    co_await engine::WaitForSeconds(kReleaseSec);
    if (mHandMgr) mHandMgr->SmokeOff();
    co_await engine::NextFrame();
    if (!mGameOver) SwitchTurn();
    co_await engine::WaitForSeconds(kAfterTurnSec);
}

void GameMgr::SwitchTurn() {
    // The else matters: PlayerTurn changes mGameTurn, and a separate second test would hand the
    // turn straight back to the enemy.
    if (mGameTurn == Turn::EnemyTurn)
        PlayerTurn();
    else if (mGameTurn == Turn::PlayerTurn)
        EnemyTurn();
}

}  // namespace GuessTheNumber
