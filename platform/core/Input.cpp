/*
 * Turns one sample of held state per frame into pointer edges and axis values, which the Input
 * functions read from the current engine. Advance has to run exactly once per frame: a second call
 * would make the newest sample the previous one and lose its edges.
 */
#include "platform/core/Input.h"

#include <utility>

#include "platform/core/Engine.h"

namespace engine {

void InputFrame::Advance(InputState next) {
    // Swapping hands the old sample to previous_ without copying its key set or axis map; what is
    // left in current_ is overwritten next.
    std::swap(previous_, current_);
    current_ = std::move(next);
    bool wasHeld = previous_.pointerHeld;
    if (current_.pointerTapped && !current_.pointerHeld && !wasHeld) {
        // Pressed and released between two samples: report both edges in this frame.
        down_ = true;
        // Only the reported flag is set; current_.pointerHeld stays false, so the next frame sees
        // wasHeld as false and reports no second release.
        held_ = true;
        up_ = true;
        return;
    }
    held_ = current_.pointerHeld;
    down_ = held_ && !wasHeld;
    up_ = !held_ && wasHeld;
}

float InputFrame::axis(std::string_view name) const {
    // Two keys for one direction count once and opposite directions cancel: D with RightArrow
    // gives 1, D with A gives 0.
    auto keyAxis = [&](KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
        return (key(plus) || key(plusAlt) ? 1.0f : 0.0f) - (key(minus) || key(minusAlt) ? 1.0f : 0.0f);
    };
    if (name == "Horizontal") return keyAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
    if (name == "Vertical") return keyAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
    // An axis absent from the sample reads 0.
    auto it = current_.axes.find(name);
    return it == current_.axes.end() ? 0.0f : it->second;
}

namespace Input {
static const InputFrame& Frame() { return Engine::Current().input(); }
bool GetMouseButtonDown(int button) { return button == 0 && Frame().pointerDown(); }
bool GetMouseButton(int button) { return button == 0 && Frame().pointerHeld(); }
bool GetMouseButtonUp(int button) { return button == 0 && Frame().pointerUp(); }
Vector3 mousePosition() {
    Vector2 p = Frame().pointerPosition();
    return {p.x, p.y, 0};
}
bool GetKey(KeyCode key) { return Frame().key(key); }
bool GetKeyDown(KeyCode key) { return Frame().keyDown(key); }
bool GetKeyUp(KeyCode key) { return Frame().keyUp(key); }
float GetAxis(std::string_view name) { return Frame().axis(name); }
float GetAxisRaw(std::string_view name) { return Frame().axis(name); }
}  // namespace Input

}  // namespace engine
