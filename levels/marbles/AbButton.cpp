/*
 * Takes a press on a duel button and plays the button's reaction in a coroutine. Closing the
 * shared lock stops further presses on every button until an UnlockPress event opens it again.
 * PressBtnAnim is the longer reaction: it takes the player's hand through approach, sink and rise,
 * and then sends the call.
 */
#include "levels/marbles/AbButton.h"

#include <utility>

#include "framework/GameEventSystem.h"
#include "levels/marbles/ButtonPress.h"
#include "levels/marbles/HandMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessReset.h"

namespace GuessTheNumber {

bool AbButton::mHasPressed = false;
bool AbButton::mPressSet = false;

void AbButton::HookProcessReset() {
    static bool resetHooked = false;
    if (!std::exchange(resetHooked, true)) engine::AddProcessResetHook([] { mHasPressed = mPressSet = false; });
}

void AbButton::ClearClassFlags() {
    HookProcessReset();
    mHasPressed = false;
    mPressSet = false;
}

void AbButton::Start() {
    HookProcessReset();
    // The lock is static, so handlers bound to one button serve them all.
    if (mPressSet) return;
    mPressSet = true;
    GameEventSystem::RegistEvent(GameEvent::LockPress, CallBack<>(this, &AbButton::LockPress));
    GameEventSystem::RegistEvent(GameEvent::UnlockPress, CallBack<>(this, &AbButton::UnlockPress));
}

void AbButton::OnPointerDown(engine::PointerEventData& /*event*/) {
    if (mHasPressed) return;
    // Closing the lock here, before the coroutine waits its frame, makes a second press in the
    // same frame count for nothing.
    LockPress();
    StartCoroutine(PressAnim());
}

void AbButton::PressDown() { StartCoroutine(PressAnim()); }

engine::Routine AbButton::PressAnim() {
    if (!BeforePress.empty()) BeforePress();
    co_await engine::NextFrame();
    if (!AfterPress.empty()) AfterPress();
}

engine::Routine AbButton::PressBtnAnim(GameEvent guess) {
    if (!mHandMgr) co_return;
    engine::GameObject* hand = mHandMgr->PlayerPressBotton(&gameObject());
    if (!hand) co_return;
    engine::Ref<engine::GameObject> beat(hand);
    beat->SetActive(true);
    const engine::Vector3 target = ButtonPress::PressPoint(transform());
    // Each move leaves three quarters of the distance, so from 3.9 units away the hand stops after
    // 13 moves, inside about 0.118 units (the root of 0.014).
    while (beat && Approach(beat->transform(), target, ButtonPress::kApproachFraction, ButtonPress::kStopWithinSqr))
        co_await engine::NextFrame();
    if (!beat) co_return;
    ButtonPress::Sink(beat->transform(), transform());
    co_await engine::WaitForSeconds(ButtonPress::kSunkSec);
    if (!beat) co_return;
    ButtonPress::Rise(beat->transform(), transform());
    co_await engine::WaitForSeconds(ButtonPress::kRisenSec);
    GameEventSystem::SendEvent(guess);  // the hand stays on the button until the next turn hides it
}

}  // namespace GuessTheNumber
