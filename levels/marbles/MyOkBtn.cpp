/*
 * Ties the button to the duel's events: one event sets the pick flag, another clears it, and the
 * after-press callback reads it.
 */
#include "levels/marbles/MyOkBtn.h"

#include "framework/GameEventSystem.h"

namespace GuessTheNumber {

void MyOkBtn::Start() {
    AbButton::Start();
    AfterPress = CallBack<>(this, &MyOkBtn::AfterPressFun);
    GameEventSystem::RegistEvent(GameEvent::PlayerHasPick, CallBack<>(this, &MyOkBtn::PlayerHasPick));
    GameEventSystem::RegistEvent(GameEvent::OkBtnRefresh, CallBack<>(this, &MyOkBtn::OkBtnRefresh));
}

void MyOkBtn::OnPointerDown(engine::PointerEventData& event) {
    AbButton::OnPointerDown(event);
    GameEventSystem::SendEvent(GameEvent::UnlockPress);
}

void MyOkBtn::AfterPressFun() {
    // Without a pick since the last refresh the press sends no guess request.
    if (mMarbleHasPick) GameEventSystem::SendEvent(GameEvent::EnemyRandomGuess);
}

}  // namespace GuessTheNumber
