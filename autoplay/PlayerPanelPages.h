// PlayerPanelPages: what a bot sees of a PlayerPanel screen (scenes/PlayerPanelScreen): the start
// page with the two controls that get play going, and the win and fail banners.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace autoplay {

struct PlayerPanelPages {
    engine::Ref<engine::GameObject> startPanel, guideButton, startButton, win, fail;

    /// Finds the pages below the canvas; false while the scene shows no such screen.
    bool Find();
    /// The win or the fail banner shows.
    bool ResultShowing() const;
    /// The control to press now to get play going (the guide button, then the start control), or null.
    engine::GameObject* NextControl() const;
};

}  // namespace autoplay
