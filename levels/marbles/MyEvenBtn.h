// MyEvenBtn: the player's "even" button: pressed during a player's turn, the player's hand presses
// it and then the call PlayerGuessEven goes to the referee.
#pragma once

#include "levels/marbles/AbButton.h"

namespace GuessTheNumber {

class MyEvenBtn : public AbButton {
public:
    void Start() override;

private:
    void AfterPressFun() { StartCoroutine(PressBtnAnim(GameEvent::PlayerGuessEven)); }
};

}  // namespace GuessTheNumber
