// MainPanelView: what a test reads of a MainPanel level's screen as a player sees it: the clock and
// the line under the lose page's title.
#pragma once

#include <string>

#include "flow/MainPanel.h"
#include "flow/Timer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace testing_support {

/// The level clock, found below the canvas since its frame is hidden when the level ends.
inline Timer& LevelClock() {
    return *engine::GameObject::Find("Canvas")->transform().Find("TimeFrame/Time")->gameObject().GetComponent<Timer>();
}

/// The line under "ELIMINATED" on the scene's lose page.
inline std::string LoseLine() {
    MainPanel* panel = MainPanel::Find();
    return panel->_lose->transform().Find("Subtitle")->gameObject().GetComponent<engine::Text>()->text;
}

}  // namespace testing_support
