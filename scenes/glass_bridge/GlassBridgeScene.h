// GlassBridgeScene: builds the glass-bridge level: the start platform with the waiting contestants,
// the bridge of rows of two glass panes over a chasm, the finishing platform, the follow camera,
// the clock and the start, tips and result pages.
//
// Layout (world units; the bridge runs along +z, every walking surface's top at y = kSurfaceY):
//   z = -8 .. 0.9   start platform: the computer contestants wait at its back, the player in front
//   z = 0.1         "StartPos", in front of row 0
//   z = 2 + 1.9 i   row i (0 .. 9) of "GlassBridge": pane 0 at x = -0.9, pane 1 at x = +0.9
//   z = 21          "EndPos" on the finishing platform (z = 20.2 .. 27), "WinPos" behind it
//   y = -15         the floor of the chasm
#pragma once

#include "scenes/MainPanelScreen.h"

namespace scenes::glass_bridge {

inline constexpr int kRows = 10;
inline constexpr float kFirstRowZ = 2;
/// Between neighbouring rows: every pane of the next row, and the other pane of the same row,
/// is within the player's reach of 3 from a pane's centre (the diagonal is 2.62).
inline constexpr float kRowSpacing = 1.9f;
inline constexpr float kPaneX = 0.9f;  // either side of the bridge's middle
inline constexpr float kPaneWidth = 1.2f;
inline constexpr float kPaneThickness = 0.1f;
/// The top of the panes and of both platforms; the pane's centre is at y = 0.
inline constexpr float kSurfaceY = kPaneThickness / 2;
/// Computer contestants in the group; ten of them take part.
inline constexpr int kComputerJumpers = 14;
/// The level clock, seconds.
inline constexpr float kClockSec = 45;

/// The level's screen is a MainPanel screen: its start and tips controls, and the input-script
/// lines that start play.
using scenes::kStartButtonPath;
using scenes::kTipsButtonPath;
inline constexpr const char* kStartScript = kMainPanelStartScript;
using scenes::kClockPath;

/// The scene's name in the build list.
inline constexpr const char* kSceneName = "GlassBridge";

void BuildGlassBridgeScene();

}  // namespace scenes::glass_bridge
