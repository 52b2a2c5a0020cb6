// CrowdLook: rigs a small runner of the crowd or of a squad: standing, running with a stride of
// its own (neighbours step out of time, as a crowd does), and brawling while its crowd fights a
// squad or, for a squad's enemy, once it charges. A crowd has many runners: each one's figure is
// built the first time it is drawn, so a headless game builds none.
#pragma once

#include "platform/core/GameObject.h"
#include "scenes/HumanFigure.h"

namespace scenes::crowd_runner {

/// A runner's figure is a contestant's at this scale.
inline constexpr float kRunnerFigureScale = 0.5f;

/// A rig on `runner` (which carries the runner's animator) that builds its figure in `look` when first drawn.
engine::PoseRig* RigCrowdRunner(engine::GameObject* runner, const FigureLook& look, bool enemy);

}  // namespace scenes::crowd_runner
