/*
 * Passes a component's motion requests to its Bullet body. Velocities are written to the body at
 * once, or held in members while there is none; forces, moves and sleep requests are parked in
 * pending members and announced through MotionPending. OnEnable registers with the simulation, and
 * disabling, destroying and destruction all end in LeaveSimulation, which also clears what was
 * held.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/BulletSimulation.h"

namespace engine {

Vector3 Rigidbody::velocity() const {
    return record_ && record_->body ? FromBullet(record_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::set_velocity(Vector3 v) {
    // The mask is 0 on frozen axes: with FreezePositionY, (3, 4, 5) becomes (3, 0, 5).
    v = Vector3::Scale(v, FreePositionAxes(constraints));
    if (record_ && record_->body) {
        record_->body->setLinearVelocity(ToBullet(v));
        // Setting a velocity does not wake a sleeping Bullet body, and one left asleep would not
        // move.
        record_->body->activate(true);
    } else
        velocity_ = v;
}

Vector3 Rigidbody::angularVelocity() const {
    return record_ && record_->body ? FromBullet(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::set_angularVelocity(Vector3 w) {
    w = Vector3::Scale(w, FreeRotationAxes(constraints));
    if (record_ && record_->body) {
        record_->body->setAngularVelocity(ToBullet(w));
        record_->body->activate(true);
    } else
        angularVelocity_ = w;
}

bool Rigidbody::IsSleeping() const { return record_ && BulletSimulation::Sleeping(*record_); }

void Rigidbody::Sleep() {
    if (!record_) return;
    sleepPending_ = true;
    simulation_->MotionPending(*record_);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!record_) return;  // a body out of the simulation takes no forces
    switch (mode) {
        // Each mode has its own sum because mass and step length enter each differently; two
        // impulses of (1, 0, 0) add up to (2, 0, 0).
        case ForceMode::Force: pendingForce_ += force; break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: pendingImpulse_ += force; break;
        case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
    }
    forcesPending_ = true;
    simulation_->MotionPending(*record_);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!record_) return;
    // Unlike forces, moves do not add up: the latest target replaces an earlier one.
    pendingMove_ = position;
    simulation_->MotionPending(*record_);
    FieldChanged();  // a carried body leaves its group
}

void Rigidbody::FieldChanged() {
    if (simulation_) simulation_->BodyChanged(*record_);
}

void Rigidbody::OnEnable() { Engine::Current().GetSystem<PhysicsWorld>().simulation().AddBody(*this); }
void Rigidbody::OnDisable() { LeaveSimulation(); }
void Rigidbody::OnDestroy() { LeaveSimulation(); }
Rigidbody::~Rigidbody() { LeaveSimulation(); }

void Rigidbody::LeaveSimulation() {
    // simulation_ is set only while registered, so a body that was never enabled has nothing to
    // undo here.
    if (!simulation_) return;
    simulation_->RemoveBody(*this);
    // A body that comes back starts at rest.
    velocity_ = angularVelocity_ = Vector3::zero();
    // Forces queued before leaving must not act when the body is enabled again.
    pendingForce_ = pendingAcceleration_ = pendingImpulse_ = pendingVelocityChange_ = Vector3::zero();
    forcesPending_ = false;
    sleepPending_ = false;
    pendingMove_.reset();
}

}  // namespace engine
