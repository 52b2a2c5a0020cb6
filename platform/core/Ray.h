// Ray: a half-line from an origin along a unit direction, for ray casts and pointer picking.
#pragma once

#include "platform/core/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();  // unit length

    constexpr Ray() = default;
    /// The direction is normalised; a zero direction stays zero (such a ray hits nothing).
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    /// The point `distance` world units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
