/*
 * Finds the five duel buttons by path once at creation and shows one of two sets of them by a
 * single flag, so the other turn's set is hidden in the same call.
 */
#include "levels/marbles/ButtonMgr.h"

#include "flow/PageShow.h"
#include "levels/marbles/AbButton.h"
#include "levels/marbles/ChildObject.h"
#include "levels/marbles/HandMgr.h"

namespace GuessTheNumber {

void ButtonMgr::Awake() {
    mMyOdd = ChildObject(transform(), "myself/odd");
    mMyEven = ChildObject(transform(), "myself/even");
    mMyOk = ChildObject(transform(), "myself/ok");
    mEnemyOdd = ChildObject(transform(), "enemy/odd");
    mEnemyEven = ChildObject(transform(), "enemy/even");
    // mHandMgr is read once here, so it must be set before Awake runs.
    for (const auto* button : {&mMyOdd, &mMyEven, &mMyOk})
        if (*button)
            if (auto* pressed = (*button)->GetComponent<AbButton>()) pressed->SetHandMgr(mHandMgr.get());
}

void ButtonMgr::Show(bool playerCalls) {
    SetShown(mMyOdd, playerCalls);
    SetShown(mMyEven, playerCalls);
    SetShown(mMyOk, !playerCalls);
    SetShown(mEnemyOdd, !playerCalls);
    SetShown(mEnemyEven, !playerCalls);
}

void ButtonMgr::PlayerTurn() { Show(true); }

void ButtonMgr::EnemyTurn() { Show(false); }

}  // namespace GuessTheNumber
