// MainPanelScreen: builds the screen of a level played through MainPanel: a canvas, and under it the
// object "Panel" (tag "Panel") with the start page, the two-page tips and the win and lose pages,
// their controls bound to the panel. The level gives the words.
//
// Object paths, from the canvas "Canvas": Panel/Start/StartButton, Panel/Tips/Continue (with
// Panel/Tips/Text1 and Text2), Panel/Win/Next and Retry, Panel/Lose/Retry and Skip.
#pragma once

#include "flow/MainPanel.h"
#include "platform/core/GameObject.h"

namespace scenes {

/// The words of one level's pages.
struct MainPanelTexts {
    const char* title;         // start page
    const char* subtitle;      // start page, under the title
    const char* tips1;         // first tips page
    const char* tips2;         // second tips page
    const char* winSubtitle;   // under "YOU WIN!"
    const char* loseSubtitle;  // under "ELIMINATED"
};

inline constexpr const char* kStartButtonPath = "Canvas/Panel/Start/StartButton";
inline constexpr const char* kTipsButtonPath = "Canvas/Panel/Tips/Continue";
/// Input-script lines that start play: the start control, then both tips pages.
inline constexpr const char* kMainPanelStartScript =
    "0 click Canvas/Panel/Start/StartButton\n"
    "+0.2 click Canvas/Panel/Tips/Continue\n"
    "+0.2 click Canvas/Panel/Tips/Continue\n";

/// The screen's canvas, "Canvas", covering the screen. Elements added before the panel are drawn under its pages.
engine::GameObject* BuildCanvas();

/// The panel and its pages under `canvas`; the start page shows, the others are hidden.
MainPanel* BuildMainPanel(engine::Transform* canvas, const MainPanelTexts& texts);

}  // namespace scenes
