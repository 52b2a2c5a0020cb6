// Bot: plays one level in place of a person, reading the scene and writing the input each frame.
#pragma once

#include "platform/core/Input.h"

namespace autoplay {

class Bot {
public:
    virtual ~Bot() = default;
    /// Called once per frame of its level, before the frame's updates (in a game session, when the
    /// engine samples input, after the frame's Start calls); what it writes into `input` is what
    /// that frame reads. It may also click UI buttons (engine::UI::ClickButton).
    virtual void Frame(engine::ManualInput& input) = 0;
};

}  // namespace autoplay
