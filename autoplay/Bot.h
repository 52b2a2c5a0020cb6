// Bot: plays one level in place of a person, reading the scene and writing the input each frame.
#pragma once

#include "platform/core/Input.h"

namespace autoplay {

class Bot {
public:
    virtual ~Bot() = default;
    /// Called before every frame of its level; what it writes into `input` is what the engine
    /// samples at the start of that frame. It may also click UI buttons (engine::UI::ClickButton).
    virtual void Frame(engine::ManualInput& input) = 0;
};

}  // namespace autoplay
