// MarblesScene: builds the marbles duel: a table seen from the player's side, the player's pile of
// marbles on its twenty anchors, both sides' hands, the player's 3D "odd", "even" and "ok" buttons
// and the enemy's two buttons (captioned on screen), the enemy across the table with its receiving
// bowl, the smoke puffs, the turn prompts, both counts on the HUD and the PlayerPanel screen.
//
// Layout (world units; the table's top at y = 0, the player at -z, the enemy at +z):
//   z = -1.95 .. -1.05  the pile: 5 x 4 anchors 0.3 apart, the first ten filled at the start
//   z = -0.3            the player's fist, open hand and hidden-marble holder; odd (x = -1.15),
//                       even (x = +1.15); ok at x = +1.15, z = -1.5, beside the pile
//   z = 1.3             the enemy's fist, open hand and holder; its odd (x = -1.15) and even (+1.15)
//   z = 2.4             the enemy's receiving bowl, the enemy behind it
#pragma once

#include "scenes/PlayerPanelScreen.h"

namespace scenes::marbles {

/// The level's screen is a PlayerPanel screen. The input-script lines that start play press its
/// guide button and its start control in the same frame, so that play starts (and both
/// advertisements load) on a script's first frame, as on the other levels.
inline constexpr const char* kStartScript =
    "0 click Canvas/PlayerPanel/bottom/guideBtn\n"
    "0 click Canvas/PlayerPanel/startPanel/startBtn\n";

/// The scene's name in the build list.
inline constexpr const char* kSceneName = "Marbles";

// What a player sees, by object path or name.
inline constexpr const char* kGameMgrName = "GameMgr";
inline constexpr const char* kMarbleRootPath = "GameMgr/MarbleMgr/MarbleRoot";
inline constexpr const char* kMyOddPath = "GameMgr/ButtonMgr/myself/odd";
inline constexpr const char* kMyEvenPath = "GameMgr/ButtonMgr/myself/even";
inline constexpr const char* kMyOkPath = "GameMgr/ButtonMgr/myself/ok";
inline constexpr const char* kGuessPromptPath = "GameMgr/InfoMgr/guess";
inline constexpr const char* kChoosePromptPath = "GameMgr/InfoMgr/choose";
/// The two counts on the HUD, below the canvas "Canvas".
inline constexpr const char* kPlayerCountPath = "Score/you/count";
inline constexpr const char* kEnemyCountPath = "Score/enemy/count";

/// Anchors of the pile: kPileColumns across, kPileRows deep.
inline constexpr int kPileColumns = 5;
inline constexpr int kPileRows = 4;

void BuildMarblesScene();

}  // namespace scenes::marbles
