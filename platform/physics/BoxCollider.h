// BoxCollider: a box-shaped collision shape centred on `center` in its object's frame.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();  // edge lengths before scale

protected:
    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center;
        s.size = size;
        return s;
    }
    std::span<const std::byte> geometryFields() const override { return FieldBytes(center, size); }
};

}  // namespace engine
