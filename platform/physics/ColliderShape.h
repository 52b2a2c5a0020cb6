// ColliderShape: the geometry a collider asks the simulation for, before its object's scale.
#pragma once

#include "platform/core/Vector3.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 center;             // in the object's local frame
    Vector3 size;               // box: full edge lengths
    float radius = 0;           // sphere and capsule
    float height = 0;           // capsule: end to end, caps included
    int direction = 1;          // capsule axis: 0 = x, 1 = y, 2 = z

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace engine
