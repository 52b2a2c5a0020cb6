// TugOfWarScene: builds the tug-of-war level: two raised platforms over a drop, the two teams on
// the rope between them, the blade over the enemy's edge, the camera that follows the rope, the
// force gauge with its tapping hint, and the heads-up panel with its start and result pages.
//
// Layout (world units; the rope runs along z, the player's side toward -z, every platform's top at y = 0):
//   z = -32 .. -1.5   the player's platform; team00's contestants from z = -6 back, 1.3 apart
//   z = -1.5 .. 1.5   the drop, its floor at y = -8; the trigger "wall00" just above the floor
//   z = 1.5 .. 32     the enemy's platform; team01's contestants from z = +6 on
//   z = 1.1, y = 6    the blade, over the enemy's edge, held until the match is won
// The match object "TugOfWar" (TeamMgr) is at the origin with "team00", "team01" and "rope" at
// its origin too, so that the player's team's offset (TeamMgr::GetTeamZ) starts at 0.
//
// Gauge (UI units, on the canvas "Canvas"): "Canvas/Gauge" at the right edge holds the band's
// highlight "Band", its markers "Lower" and "Upper" and the force marker "Force"; the tapping hint
// "Canvas/click" under it holds the two poses "thumb0" and "thumb1".
#pragma once

#include "scenes/PlayerPanelScreen.h"

namespace scenes::tug_of_war {

/// Contestants in each team.
inline constexpr int kTeamSize = 5;
/// From the middle of the drop to each platform's edge.
inline constexpr float kEdgeZ = 1.5f;
/// From the middle of the drop to the first contestant of each team, and between two of a team.
inline constexpr float kFirstZ = 6;
inline constexpr float kSpacing = 1.3f;

/// The level's screen is a PlayerPanel screen: its controls and the input-script lines that start play.
inline constexpr const char* kStartScript = kPlayerPanelStartScript;
inline constexpr const char* kGaugePath = "Canvas/Gauge";
inline constexpr const char* kHintPath = "Canvas/click";

/// The scene's name in the build list.
inline constexpr const char* kSceneName = "TugOfWar";

void BuildTugOfWarScene();

}  // namespace scenes::tug_of_war
