// SoldierClips: the soldiers' movements: a rifle held aimed at the field ("Idle") and the kick of a shot ("Shoot").
#pragma once

#include <memory>

#include "platform/anim/PoseLibrary.h"

namespace scenes::red_light {

std::shared_ptr<const engine::PoseLibrary> SoldierClips();

}  // namespace scenes::red_light
