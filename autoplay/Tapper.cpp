/*
 * Spreads a tap over two calls: a press sets position and hold, and pressing_ tells Release there
 * is a hold to end.
 */
#include "autoplay/Tapper.h"

#include "autoplay/MainPanelPages.h"

namespace autoplay {

void Tapper::PressAt(engine::ManualInput& input, engine::Vector2 screen) {
    input.state.pointerPosition = screen;
    input.state.pointerHeld = true;
    pressing_ = true;
}

bool Tapper::PressCentre(engine::ManualInput& input, const engine::GameObject& element) {
    engine::Vector2 centre;
    if (!ScreenCentre(element, centre)) return false;
    PressAt(input, centre);
    return true;
}

bool Tapper::Release(engine::ManualInput& input) {
    // A hold this object did not start is left alone.
    if (!pressing_) return false;
    input.state.pointerHeld = false;
    pressing_ = false;
    return true;
}

}  // namespace autoplay
