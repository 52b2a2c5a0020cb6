// RaycastHit: the nearest shape a ray met, where, and how far along the ray.
#pragma once

#include "platform/core/Vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;        // world position of the hit
    Vector3 normal;       // unit surface normal at the hit
    float distance = 0;   // world units from the ray's origin

    /// The transform of the collider's body, or of the collider when it is static; nullptr without a hit.
    Transform* transform() const;
};

}  // namespace engine
