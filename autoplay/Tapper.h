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

/// A bot's moment before it acts, then the page's control: counts `waitFrames` down while it is
/// above 0; then presses the centre of the next control of `pages`, if any, and waits
/// `reactionFrames` again. True on a frame it waited or pressed (nothing else to do then).
template <typename Pages>
bool WaitThenPressNext(engine::ManualInput& input, Tapper& tap, const Pages& pages, int& waitFrames,
                       int reactionFrames) {
    if (waitFrames > 0) {
        --waitFrames;
        return true;
    }
    engine::GameObject* control = pages.NextControl();
    if (!control) return false;
    tap.PressCentre(input, *control);
    waitFrames = reactionFrames;
    return true;
}

}  // namespace autoplay
