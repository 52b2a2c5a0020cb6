// MainPanelScreen: builds the screen of a level played through MainPanel: a canvas, and under it the
// object "Panel" (tag "Panel") with the start page, the two-page tips and the win and lose pages,
// their controls bound to the panel. The level gives the words.
//
// Object paths, from the canvas "Canvas": Panel/Start/StartButton, Panel/Tips/Continue (with
// Panel/Tips/Text1 and Text2), Panel/Win/Next and Retry, Panel/Lose/Retry and Skip; the clock, for
// the levels that have one, at TimeFrame/Time.
#pragma once

#include "flow/MainPanel.h"
#include "flow/Timer.h"
#include "platform/core/GameObject.h"

namespace scenes {

/// The words of one level's pages.
struct MainPanelTexts {
    const char* title;         // start page
    const char* subtitle;      // start page, under the title
    const char* tips1;         // first tips page
    const char* tips2;         // second tips page
    const char* winSubtitle;   // under "YOU WIN!"
    const char* loseSubtitle;  // under "ELIMINATED", when the level's own danger got the player
    const char* timeUpSubtitle = "The clock ran out.";  // under "ELIMINATED", when it did
};

inline constexpr const char* kStartButtonPath = "Canvas/Panel/Start/StartButton";
inline constexpr const char* kTipsButtonPath = "Canvas/Panel/Tips/Continue";
/// Input-script lines that start play: the start control, then both tips pages.
inline constexpr const char* kMainPanelStartScript =
    "0 click Canvas/Panel/Start/StartButton\n"
    "+0.2 click Canvas/Panel/Tips/Continue\n"
    "+0.2 click Canvas/Panel/Tips/Continue\n";

/// The clock's text; its parent "Canvas/TimeFrame" is the clock's frame, hidden when the level ends.
inline constexpr const char* kClockPath = "Canvas/TimeFrame/Time";

/// The screen's canvas, "Canvas", covering the screen. Elements added before the panel are drawn under its pages.
engine::GameObject* BuildCanvas();

/// The level clock in its frame at the top of the screen, counting down from `seconds` once play runs.
Timer* BuildClock(engine::Transform* canvas, float seconds);

/// The panel and its pages under `canvas`; the start page shows, the others are hidden. With a
/// `clock`, the lose page says so when it ran out.
MainPanel* BuildMainPanel(engine::Transform* canvas, const MainPanelTexts& texts, Timer* clock = nullptr);

}  // namespace scenes
