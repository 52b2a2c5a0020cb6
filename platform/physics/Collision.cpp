/*
 * Resolves a contact or a ray hit to the object that moves: the body's if there is one, otherwise
 * the collider's own.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// Without a rigidbody, collider must be set, as there is no empty answer here.
GameObject& Collision::gameObject() const { return rigidbody ? rigidbody->gameObject() : collider->gameObject(); }
Transform& Collision::transform() const { return gameObject().transform(); }

Transform* RaycastHit::transform() const {
    if (!collider) return nullptr;
    Rigidbody* body = collider->attachedRigidbody();
    return body ? &body->transform() : &collider->transform();
}

}  // namespace engine
