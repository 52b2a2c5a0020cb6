// RedLightScene: builds the red-light, green-light level: the field, the doll, the soldiers, the
// contestants, the finish zone, the follow camera, the clock and the start, tips and result pages.
//
// Layout (world units; the field runs along +z):
//   z = 0       start line, the player's contestant in the middle of the row of contestants
//   z = 30..33  finish zone (trigger tagged "End"), its front edge painted as the finish line
//   z = 36      the two soldiers, either side of the field
//   z = 40      the doll, its back to the field, singing with its head turned away
#pragma once

#include "scenes/MainPanelScreen.h"

namespace scenes::red_light {

/// Where the finish zone starts and ends along the field.
inline constexpr float kFinishStartZ = 30;
inline constexpr float kFinishEndZ = 33;
/// How many computer contestants race beside the player.
inline constexpr int kComputerRunners = 12;
/// The level clock, seconds: the slowest contestant (1 unit per second) needs about a minute of
/// careful play to cross; docs/red-light.md says why 90.
inline constexpr float kClockSec = 90;

/// The level's screen is a MainPanel screen: its start and tips controls, and the input-script
/// lines that start play.
using scenes::kClockPath;
using scenes::kStartButtonPath;
using scenes::kTipsButtonPath;
inline constexpr const char* kStartScript = kMainPanelStartScript;

/// The scene's name in the build list.
inline constexpr const char* kSceneName = "RedLight";

void BuildRedLightScene();

}  // namespace scenes::red_light
