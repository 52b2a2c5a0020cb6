// AnimatorSystem: advances every active animator on game time once per frame, after Updates and routines.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/AdvancingSystem.h"

namespace engine {

class AnimatorSystem : public AdvancingSystem<Animator> {};

}  // namespace engine
