#include "scenes/LoseLine.h"

namespace scenes {

void LoseLine::OnEnable() {
    const bool ranOut = (clock && clock->isLose) || (clockRanOut && clockRanOut());
    if (text) text->text = ranOut ? timeUp : lostInPlay;
}

}  // namespace scenes
