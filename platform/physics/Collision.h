// Collision: what OnCollisionEnter/Stay/Exit tell a component about the other side of a contact.
#pragma once

#include <vector>

#include "platform/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;           // world position, midway between the two surfaces
    Vector3 normal;          // unit, from the other collider toward this one
    float separation = 0;    // world units; negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or nullptr when it is static
    std::vector<ContactPoint> contacts;  // empty on exit

    /// The other body's object, or the other collider's object when it has no body.
    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace engine
