// GiantLook: rigs a giant's figure: its guard, its punches in time with its attack, a flinch when
// the other giant's blow lands (unless it is throwing its own), its fall and its dance.
#pragma once

#include "platform/core/GameObject.h"
#include "scenes/HumanFigure.h"

namespace scenes::crowd_runner {

/// A rig on `giant` (which carries the giant's animator and LevelTorvikGiant) for `figure`.
engine::PoseRig* RigGiant(engine::GameObject* giant, const HumanFigure& figure);

}  // namespace scenes::crowd_runner
