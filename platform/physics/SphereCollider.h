// SphereCollider: a sphere-shaped collision shape; its radius grows with the largest axis of scale.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

protected:
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
    std::span<const std::byte> geometryFields() const override { return FieldBytes(center, radius); }
};

}  // namespace engine
