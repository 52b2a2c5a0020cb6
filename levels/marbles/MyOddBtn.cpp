/*
 * Starts the base button, then makes AfterPress launch the odd call's animation.
 */
#include "levels/marbles/MyOddBtn.h"

namespace GuessTheNumber {

void MyOddBtn::Start() {
    AbButton::Start();
    AfterPress = CallBack<>(this, &MyOddBtn::AfterPressFun);
}

}  // namespace GuessTheNumber
