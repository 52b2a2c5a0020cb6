// BulletSimulation, building: a body's Bullet body and compound from its shapes, its dynamics
// from its fields, a static shape's collision object, and the Bullet shapes themselves.
#include "platform/physics/bullet/BulletSimulation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletShapes.h"
#include "platform/physics/bullet/SimulationParts.h"

namespace engine {

void BulletSimulation::CreateBody(BodyRecord& body) {
    // A carried body has no Bullet body of its own: it is made when the body is first built uncarried.
    MarkForRebuild(body);
}

void BulletSimulation::CreateBulletBody(BodyRecord& body) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &emptyShape_, btVector3(1, 1, 1));
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserIndex(kBodyObject);
    body.body->setUserPointer(&body);
    // Resting bodies sleep; whatever could move them wakes them (WakeAround and the API).
    body.body->setSleepingThresholds(kSleepSpeed, kSleepAngularSpeed);
    // No gyroscopic torque, as in mainstream game engines; Bullet would add it past the frozen axes.
    body.body->setFlags(body.body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    body.body->setLinearVelocity(ToBullet(body.rigidbody->velocity_));
    body.body->setAngularVelocity(ToBullet(body.rigidbody->angularVelocity_));
}

// Both halves are guarded, so this may be called on a body that is carried, in the world or in
// neither. The Bullet body and its shapes are kept, ready to be added again.
void BulletSimulation::TakeOutOfWorld(BodyRecord& body) {
    if (body.group) Uncarry(body);
    if (body.inWorld) {
        WakeAround(*body.body);  // what rested on it
        world_.removeRigidBody(body.body.get());
        contacts_.WorldChanged();
    }
    body.inWorld = false;
    for (ShapeRecord* trigger : body.triggers) RemoveObject(*trigger);
}

void BulletSimulation::RebuildBody(BodyRecord& body) {
    TakeOutOfWorld(body);
    const Transform& transform = *body.transform;
    int depth = 0;
    Pose pose = WorldPose(transform, depth);

    for (size_t i = 0; i < body.shapes.size();) {
        ShapeRecord& shape = *body.shapes[i];
        Pose poseInBody;
        if (!PoseInFrame(*shape.transform, transform, pose.scale, poseInBody)) {
            Detach(shape);  // it left the subtree: it belongs elsewhere now
            unattached_.push_back(&shape);
            continue;
        }
        shape.poseInBody = poseInBody;
        EnsureShape(shape, poseInBody.scale);
        shape.frameInBody = ShapeFrame(poseInBody, shape.geometry.center);
        ++i;
    }
    body.solids.clear();
    body.triggers.clear();
    for (ShapeRecord* shape : body.shapes) (shape->trigger ? body.triggers : body.solids).push_back(shape);

    // The centre of mass is the volume-weighted centre of the solid shapes.
    Vector3 weighted;
    float volume = 0;
    for (ShapeRecord* shape : body.solids) {
        weighted += FromBullet(shape->frameInBody.getOrigin()) * shape->volume;
        volume += shape->volume;
    }
    body.centerOfMass = volume > 0 ? weighted / volume : Vector3::zero();

    body.compound.reset();
    btCollisionShape* collisionShape = &emptyShape_;
    if (body.solids.size() == 1 && IsIdentity(body.solids[0]->frameInBody.getRotation())) {
        collisionShape = body.solids[0]->shape.get();  // the common case: no compound needed
    } else if (!body.solids.empty()) {
        body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
        btTransform fromCenter(btQuaternion::getIdentity(), -ToBullet(body.centerOfMass));
        for (ShapeRecord* solid : body.solids)  // child i is solids[i]: contacts and rays report i
            body.compound->addChildShape(fromCenter * solid->frameInBody, solid->shape.get());
        collisionShape = body.compound.get();
    }
    bool carried = Carriable(body);
    if (!carried && !body.body) CreateBulletBody(body);
    if (body.body) body.body->setCollisionShape(collisionShape);
    ApplyDynamics(body);

    body.depth = depth;
    if (carried) {
        body.pose = pose;
        Carry(body);
        body.poseStamp = Transform::LatestPoseStamp();
        body.needsRebuild = false;
        return;
    }
    PlaceBody(body, pose);
    body.layer = body.rigidbody->gameObject().layer;
    world_.addRigidBody(body.body.get());
    contacts_.WorldChanged();
    body.inWorld = true;
    for (ShapeRecord* trigger : body.triggers) {
        if (!trigger->object) {
            trigger->object = std::make_unique<btCollisionObject>();
            trigger->object->setUserIndex(kShapeObject);
            trigger->object->setUserPointer(trigger);
        }
        trigger->object->setCollisionShape(trigger->shape.get());
        trigger->object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
        trigger->object->forceActivationState(DISABLE_DEACTIVATION);
        trigger->layer = trigger->collider->gameObject().layer;
        AddObject(*trigger);
    }
    PlaceFollowers(body);
    body.poseStamp = Transform::LatestPoseStamp();
    body.needsRebuild = false;
}

void BulletSimulation::ApplyDynamics(BodyRecord& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    bool wasKinematic = body.kinematic;
    body.mass = std::max(float{rigidbody.mass}, kMinMass);
    body.kinematic = rigidbody.isKinematic;
    body.useGravity = rigidbody.useGravity;
    body.constraints = rigidbody.constraints;
    if (!body.body) {
        // Carried, without a Bullet body: its velocities wait in the Rigidbody as a Bullet body keeps them.
        bool stop = wasKinematic != body.kinematic;
        Vector3& velocity = rigidbody.velocity_;
        Vector3& angularVelocity = rigidbody.angularVelocity_;
        velocity = stop ? Vector3::zero() : Vector3::Scale(velocity, FreePositionAxes(body.constraints));
        angularVelocity = stop ? Vector3::zero() : Vector3::Scale(angularVelocity, FreeRotationAxes(body.constraints));
        return;
    }
    btRigidBody& bt = *body.body;
    btVector3 linear = ToBullet(FreePositionAxes(body.constraints));
    btVector3 angular = ToBullet(FreeRotationAxes(body.constraints));

    int flags = bt.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.kinematic) {
        bt.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        bt.setMassProps(0, btVector3(0, 0, 0));
    } else {
        bt.setCollisionFlags(flags);
        btVector3 inertia = btVector3(1, 1, 1) * (body.mass / 6);  // a unit cube, for a body without solid shapes
        if (bt.getCollisionShape() != &emptyShape_) bt.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
        bt.setMassProps(body.mass, inertia);
    }
    bt.updateInertiaTensor();

    if (body.useGravity) {
        bt.setFlags(bt.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        bt.setGravity(world_.getGravity());
    } else {
        bt.setFlags(bt.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bt.setGravity(btVector3(0, 0, 0));
    }

    bt.setLinearFactor(linear);
    bt.setAngularFactor(angular);
    if (wasKinematic != body.kinematic) {
        bt.setLinearVelocity(btVector3(0, 0, 0));
        bt.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        bt.setLinearVelocity(bt.getLinearVelocity() * linear);
        bt.setAngularVelocity(bt.getAngularVelocity() * angular);
    }
    // A kinematic body stays awake, so that what rests on it or what it pushes wakes with it.
    bt.forceActivationState(body.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    bt.activate(true);
}
bool BulletSimulation::GeometryChanged(const ShapeRecord& shape) const {
    const ShapeWatch& watch = geometry_[shape.slot];
    return watch.Opaque() ? !(shape.collider->shape() == shape.geometry) : !watch.Unchanged();
}

bool BulletSimulation::ShapeChanged(const ShapeRecord& shape, Vector3 scale) const {
    return !shape.shape || shape.collider->isTrigger != shape.trigger || !SameBits(scale, shape.scale) ||
           GeometryChanged(shape);
}

// A flipped trigger flag alone returns true but keeps the Bullet shape, which does not depend on
// it. When the shape is replaced the old one is destroyed, so callers take the object out of the
// world first and set the new pointer afterwards.
bool BulletSimulation::EnsureShape(ShapeRecord& shape, Vector3 scale) {
    if (!ShapeChanged(shape, scale)) return false;
    shape.trigger = shape.collider->isTrigger;
    ShapeWatch& watch = geometry_[shape.slot];
    if (!watch.Opaque()) watch.See();
    ColliderShape geometry = shape.collider->shape();
    if (!shape.shape || !(geometry == shape.geometry) || !SameBits(scale, shape.scale)) {
        BuiltShape built = BuildShape(geometry, scale);
        shape.shape = std::move(built.shape);
        shape.volume = built.volume;
        shape.geometry = geometry;
        shape.scale = scale;
    }
    return true;
}

// Removing and adding again wakes bodies at both the old place and the new one.
void BulletSimulation::BuildStatic(ShapeRecord& shape, const Pose& pose) {
    RemoveObject(shape);
    EnsureShape(shape, pose.scale);
    if (!shape.object) {
        shape.object = std::make_unique<btCollisionObject>();
        shape.object->setUserIndex(kShapeObject);
        shape.object->setUserPointer(&shape);
    }
    int flags = btCollisionObject::CF_STATIC_OBJECT | (shape.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    shape.object->setCollisionFlags(flags);
    shape.object->setCollisionShape(shape.shape.get());
    btTransform frame = ShapeFrame(pose, shape.geometry.center);
    shape.object->setWorldTransform(frame);
    shape.object->setInterpolationWorldTransform(frame);
    shape.parent = shape.transform->parent();
    shape.pose = pose;
    shape.poseStamp = Transform::LatestPoseStamp();
    shape.layer = shape.collider->gameObject().layer;
    AddObject(shape);
}
void BulletSimulation::AddObject(ShapeRecord& shape) {
    if (shape.objectInWorld) return;
    btCollisionObject& object = *shape.object;
    world_.addCollisionObject(&object);
    contacts_.WorldChanged();
    shape.objectInWorld = true;
    // A static shape never moves by itself: asleep, as Bullet keeps its static bodies, so that
    // bodies asleep on it are not tested against it.
    if (object.isStaticObject()) object.forceActivationState(ISLAND_SLEEPING);
    WakeAround(object);  // what it appeared in
}

void BulletSimulation::RemoveObject(ShapeRecord& shape) {
    // This test also covers a shape whose object was never created, as the flag is set only by
    // AddObject.
    if (!shape.objectInWorld) return;
    WakeAround(*shape.object);  // what rested on it
    world_.removeCollisionObject(shape.object.get());
    contacts_.WorldChanged();
    shape.objectInWorld = false;
}

}  // namespace engine
