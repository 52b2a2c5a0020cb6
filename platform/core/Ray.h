// Ray: a half-line from an origin along a direction, for ray casts and camera picking.
#pragma once

#include "platform/core/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    /// Normalised by whoever makes the ray (Camera::ScreenPointToRay does).
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
