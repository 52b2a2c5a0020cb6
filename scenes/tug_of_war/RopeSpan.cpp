/*
 * Places, turns and scales the cylinder anew in each LateUpdate, so no state carries over between
 * frames.
 */
#include "scenes/tug_of_war/RopeSpan.h"

#include "platform/core/Quaternion.h"

namespace scenes::tug_of_war {

void RopeSpan::LateUpdate() {
    if (!holds) return;
    const engine::Vector3 to = holds->position() + holds->rotation() * at;
    const engine::Vector3 span = to - from;
    const float length = span.magnitude();
    transform().set_position(from + span * 0.5f);
    // The cylinder's axis is its y; it is 2 long before scaling.
    if (length > 0) {
        engine::Vector3 across = engine::Vector3::Cross(engine::Vector3::right(), span);
        // A span along x has no cross product with right, so forward stands in.
        if (across.sqrMagnitude() == 0) across = engine::Vector3::Cross(engine::Vector3::forward(), span);
        transform().set_rotation(engine::Quaternion::LookRotation(across, span));
    }
    // A span of 4 gives a y scale of 2; a zero span flattens the rope and keeps its last rotation.
    transform().set_localScale({thickness, length / 2, thickness});
}

}  // namespace scenes::tug_of_war
