// Tapper: a bot's tap as a person makes it: pressed on one frame, released on the next (a click lands on release).
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Vector3.h"

namespace autoplay {

class Tapper {
public:
    /// Presses at `screen` pixels.
    void PressAt(engine::ManualInput& input, engine::Vector2 screen);
    /// Presses the centre of a UI element; false, pressing nothing, when it has no rectangle.
    bool PressCentre(engine::ManualInput& input, const engine::GameObject& element);
    /// Releases the tap pressed on the last frame; false when none was down.
    bool Release(engine::ManualInput& input);

private:
    bool pressing_ = false;
};

}  // namespace autoplay
