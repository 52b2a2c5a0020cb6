// PlayerPanelPages: what a bot sees of a PlayerPanel screen (scenes/PlayerPanelScreen): the start
// page's guide button and start control that get play going, and the win and fail pages.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace autoplay {

struct PlayerPanelPages {
    engine::Ref<engine::GameObject> guideButton, startButton, win, fail;

    /// Finds the pages below the canvas; false while the scene shows no such screen.
    bool Find();
    /// The win or the fail page shows.
    bool ResultShowing() const;
    /// The control to press now to get play going (the guide button, then the start control), or null.
    engine::GameObject* NextControl() const;
};

}  // namespace autoplay
