/*
 * Turns a collider's geometry and world scale into a Bullet shape and its volume. Negative scales
 * and sizes count by their absolute value, and radii and half extents are raised to a small
 * minimum. The geometry's centre is not applied here: callers add it through the frame they place
 * the shape with.
 */
#include "platform/physics/bullet/BulletShapes.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/Mathf.h"

namespace engine {

namespace {
// Bullet degenerates on zero-sized shapes; a tenth of a millimetre is below anything a scene needs.
constexpr float kMinExtent = 1e-4f;

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
}  // namespace

BuiltShape BuildShape(const ColliderShape& geometry, Vector3 scale) {
    Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    BuiltShape out;
    switch (geometry.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 half = Vector3::Scale(s, geometry.size) * 0.5f;
            // Scale (2, 1, 1) and size (1, 1, 0) give half extents (1, 0.5, 0), and z is then
            // raised to 0.0001.
            half = {std::max(std::fabs(half.x), kMinExtent), std::max(std::fabs(half.y), kMinExtent),
                    std::max(std::fabs(half.z), kMinExtent)};
            // btBoxShape keeps its rounding margin below a tenth of the smallest half extent.
            out.shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
            out.volume = 8 * half.x * half.y * half.z;
            break;
        }
        case ColliderShape::Kind::Sphere: {
            float r = std::max(std::fabs(geometry.radius) * std::max({s.x, s.y, s.z}), kMinExtent);
            out.shape = std::make_unique<btSphereShape>(r);
            out.volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(geometry.direction, 0, 2);
            // The remainder wraps to the other two axes: for axis 1 they are 2 and 0, so z and x.
            float cross = std::max(Component(s, (axis + 1) % 3), Component(s, (axis + 2) % 3));
            float r = std::max(std::fabs(geometry.radius) * cross, kMinExtent);
            float height = std::fabs(geometry.height) * Component(s, axis);
            // The height includes both caps: radius 0.5 and height 2 leave 1 between the centres.
            // A height below 2 * r leaves 0, which makes a sphere.
            float between = std::max(height - 2 * r, 0.0f);  // distance between the two cap centres
            if (axis == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, between);
            else if (axis == 1)
                out.shape = std::make_unique<btCapsuleShape>(r, between);
            else
                out.shape = std::make_unique<btCapsuleShapeZ>(r, between);
            // A cylinder plus the two caps, which together make one full sphere.
            out.volume = Mathf::PI * r * r * between + 4.0f / 3.0f * Mathf::PI * r * r * r;
            break;
        }
    }
    return out;
}

}  // namespace engine
