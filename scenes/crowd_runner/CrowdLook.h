// CrowdLook: rigs a small runner of the crowd or of a squad: standing, running with a stride of
// its own (neighbours step out of time, as a crowd does), and brawling while its crowd fights a
// squad or, for a squad's enemy, once it charges.
#pragma once

#include "platform/core/GameObject.h"
#include "scenes/HumanFigure.h"

namespace scenes::crowd_runner {

/// A runner's figure is a contestant's at this scale.
inline constexpr float kRunnerFigureScale = 0.5f;

/// A rig on `runner` (which carries the runner's animator) for `figure`.
engine::PoseRig* RigCrowdRunner(engine::GameObject* runner, const HumanFigure& figure, bool enemy);

}  // namespace scenes::crowd_runner
