// CrowdRunnerScreen: builds the crowd runner's screen: the canvas "Canvas" carrying LevelTorvikUI,
// with the start page, the fight page (both giants' hit-point bars and the tap hint) and the win and
// fail pages, their controls bound to the screen.
//
// Object paths, from "Canvas": BeginPanel/StartButton; GamingPanel/PlayerHP, EnemyHP and HitTap;
// CompletePanel/Next and Retry; FailedPanel/Retry and Skip.
#pragma once

#include "levels/crowd_runner/LevelTorvikUI.h"

namespace scenes::crowd_runner {

LevelTorvikUI* BuildCrowdRunnerScreen();

}  // namespace scenes::crowd_runner
