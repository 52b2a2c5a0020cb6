// MyOkBtn: the player's "ok" button, confirming the marbles hidden during an enemy's turn: one frame
// after a press it asks the enemy to call, once at least one marble has been picked in this turn.
// Every press leaves the press lock open again, whether or not a call follows.
#pragma once

#include "levels/marbles/AbButton.h"

namespace GuessTheNumber {

class MyOkBtn : public AbButton {
    bool mMarbleHasPick = false;  // a marble has been picked since the enemy's turn began

public:
    void Start() override;
    void OnPointerDown(engine::PointerEventData& event) override;

private:
    void AfterPressFun();
    void PlayerHasPick() { mMarbleHasPick = true; }
    void OkBtnRefresh() { mMarbleHasPick = false; }
};

}  // namespace GuessTheNumber
