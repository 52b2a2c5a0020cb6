// BulletShapes: builds the Bullet shape for a collider's geometry at a given world scale.
#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/physics/ColliderShape.h"

namespace engine {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;  // centred on the geometry's center
    float volume = 0;                          // cubic world units, weights the centre of mass
};

/// Sizes are multiplied by the absolute scale: a box per axis, a sphere by the largest axis, a
/// capsule's radius by the larger of its two cross axes and its height by its own axis.
BuiltShape BuildShape(const ColliderShape& geometry, Vector3 scale);

}  // namespace engine
