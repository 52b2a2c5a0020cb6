// PullerLook: rigs a tug-of-war contestant's figure: heaving while its animator plays "Pull" (so a
// frozen animator shows a team that has lost its grip, held still mid-heave), flailing once it has
// gone over the edge, lying on its back once it has landed ("Down").
//
// A contestant whose animator is frozen when it goes over still flails and lies down: its fall and
// its landing are read from the contestant itself, not only from the animator.
#pragma once

#include "platform/core/GameObject.h"
#include "scenes/HumanFigure.h"
#include "scenes/tug_of_war/PullerClips.h"

namespace scenes::tug_of_war {

/// A rig on `contestant` for `figure`; `lyingVariant` (0 to kLyingVariants - 1) is the way it lies once down.
engine::PoseRig* RigPuller(engine::GameObject* contestant, const HumanFigure& figure, int lyingVariant);

}  // namespace scenes::tug_of_war
