/*
 * Copies the target's position and rotation, not its scale; without a target it stays put.
 */
#include "scenes/tug_of_war/FollowsObject.h"

namespace scenes::tug_of_war {

void FollowsObject::LateUpdate() {
    if (!target) return;
    transform().set_position(target->position() + target->rotation() * offset);
    transform().set_rotation(target->rotation());
}

}  // namespace scenes::tug_of_war
