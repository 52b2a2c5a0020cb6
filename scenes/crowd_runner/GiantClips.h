// GiantClips: the giants' movements: a boxer's guard ("Idle"), a punch on every attack cycle whose
// blow lands at the controller's moment of the hit ("Attack"), a flinch when the other's blow lands
// ("Flinch"), a fall backwards ("Dead") and a victory dance ("Dance").
#pragma once

#include <memory>

#include "platform/anim/PoseLibrary.h"

namespace scenes::crowd_runner {

/// How long the flinch lasts after a blow lands, in the attacker's cycles.
inline constexpr float kFlinchCycles = 0.3f;

std::shared_ptr<const engine::PoseLibrary> GiantClips();

}  // namespace scenes::crowd_runner
