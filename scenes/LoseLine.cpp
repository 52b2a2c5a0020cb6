#include "scenes/LoseLine.h"

namespace scenes {

void LoseLine::OnEnable() {
    if (text) text->text = clock && clock->isLose ? timeUp : lostInPlay;
}

}  // namespace scenes
