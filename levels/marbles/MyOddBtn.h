// MyOddBtn: the player's "odd" button: pressed during a player's turn, the player's hand presses it
// and then the call PlayerGuessOdd goes to the referee.
#pragma once

#include "levels/marbles/AbButton.h"

namespace GuessTheNumber {

class MyOddBtn : public AbButton {
public:
    void Start() override;

private:
    void AfterPressFun() { StartCoroutine(PressBtnAnim(GameEvent::PlayerGuessOdd)); }
};

}  // namespace GuessTheNumber
