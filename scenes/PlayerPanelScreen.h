// PlayerPanelScreen: builds the heads-up screen of a level played through PlayerPanel: the object
// "PlayerPanel" under a canvas (BuildCanvas, MainPanelScreen.h) with the start page, the level
// title, the coin counter and the win and fail pages at the child paths the panel looks up. The
// level gives the words; the tap hint (PlayerPanel::mClick) is the level's own and set by it.
//
// Object paths, from the canvas "Canvas":
//   PlayerPanel/startPanel                 start page (it catches presses): Title, Subtitle, then Guide (a
//                                          card with its Text) and startBtn
//   PlayerPanel/top/levelTitle/levelValue  "LEVEL n", shown once the guide button is pressed
//   PlayerPanel/top/coin/cointext          the coin count
//   PlayerPanel/top/fps                    a frame-rate label, hidden
//   PlayerPanel/top/winHeadTitle           the win page's heading (hidden); failHeadTile: the fail page's
//   PlayerPanel/bottom/guideBtn            first control of the start page: shows the guide
//   PlayerPanel/bottom/winConfirmBtn/next
//   PlayerPanel/bottom/failConfirmBtn/tryAgain and watchVideoRevive ("SKIP LEVEL", a rewarded video)
// The result pages are the one result page of every level (ResultPage.h), their headings under
// top and their controls under bottom; each part comes in when it shows (PageEntrance).
// Starting takes two presses, as on the other levels' start and tips pages: the guide button, which
// shows the level title, the guide and the start control "startBtn"; then startBtn, bound to
// PlayerPanel::UIGameStart.
#pragma once

#include "flow/PlayerPanel.h"
#include "platform/core/Transform.h"

namespace scenes {

/// The words of one level's pages.
struct PlayerPanelTexts {
    const char* title;         // start page
    const char* subtitle;      // start page, under the title
    const char* guide;         // how to play, shown with the start control
    const char* winSubtitle;   // under "YOU WIN!"
    const char* failSubtitle;  // under "ELIMINATED"
};

inline constexpr const char* kPlayerPanelPath = "Canvas/PlayerPanel";
inline constexpr const char* kGuideButtonPath = "Canvas/PlayerPanel/bottom/guideBtn";
inline constexpr const char* kPlayerStartButtonPath = "Canvas/PlayerPanel/startPanel/startBtn";
inline constexpr const char* kNextButtonPath = "Canvas/PlayerPanel/bottom/winConfirmBtn/next";
inline constexpr const char* kTryAgainButtonPath = "Canvas/PlayerPanel/bottom/failConfirmBtn/tryAgain";
inline constexpr const char* kReviveButtonPath = "Canvas/PlayerPanel/bottom/failConfirmBtn/watchVideoRevive";
/// Input-script lines that start play: the guide button, then in the same frame the start control
/// it has just shown, so that play (and the advertisements' loading) starts when the script says.
inline constexpr const char* kPlayerPanelStartScript =
    "0 click Canvas/PlayerPanel/bottom/guideBtn\n"
    "+0 click Canvas/PlayerPanel/startPanel/startBtn\n";

/// The panel and its pages under `canvas`, drawn over what the canvas already holds; the start
/// page shows, the level title and the result pages are hidden.
PlayerPanel* BuildPlayerPanel(engine::Transform* canvas, const PlayerPanelTexts& texts);

}  // namespace scenes
