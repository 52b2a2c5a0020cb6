/*
 * Starts the base button, then makes AfterPress launch the even call's animation.
 */
#include "levels/marbles/MyEvenBtn.h"

namespace GuessTheNumber {

void MyEvenBtn::Start() {
    AbButton::Start();
    AfterPress = CallBack<>(this, &MyEvenBtn::AfterPressFun);
}

}  // namespace GuessTheNumber
