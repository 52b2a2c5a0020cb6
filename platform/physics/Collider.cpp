/*
 * Registers a collider with the simulation when it is enabled and takes it out through one shared
 * path; also finds the body a shape moves with.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletSimulation.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // Once placed, the record decides, so a static shape gives nullptr without a walk up the
    // parents.
    if (record_ && record_->attached) return record_->body ? record_->body->rigidbody : nullptr;
    // Not placed yet (or not in the simulation): the body it will belong to.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::OnEnable() { Engine::Current().GetSystem<PhysicsWorld>().simulation().AddCollider(*this); }
void Collider::OnDisable() { LeaveSimulation(); }
void Collider::OnDestroy() { LeaveSimulation(); }
Collider::~Collider() { LeaveSimulation(); }

void Collider::LeaveSimulation() {
    // Disable, destroy and destructor may follow one another; simulation_ is set only while
    // registered, so later calls do nothing.
    if (simulation_) simulation_->RemoveCollider(*this);
}

}  // namespace engine
