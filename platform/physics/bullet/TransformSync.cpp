// BulletSimulation, the sync of moved transforms: a body or static shape moved by code is carried
// into the world as a teleport (waking what rested on it), fields and layers are applied, pending
// forces and moves are handed to Bullet, and after a step dynamic bodies write their poses back.
#include "platform/physics/bullet/BulletSimulation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/SimulationParts.h"

namespace engine {

namespace {

/// Wakes every dynamic body whose bounds the region touches.
class WakeBodies final : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!object->isStaticOrKinematicObject()) object->activate(true);
        return true;
    }
};

}  // namespace

btTransform BulletSimulation::BodyFrame(const BodyRecord& body, const Pose& pose) const {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position + pose.rotation * body.centerOfMass));
}

void BulletSimulation::PlaceBody(BodyRecord& body, const Pose& pose) {
    if (body.inWorld && !body.kinematic) {
        WakeAround(*body.body);  // what rested on it
        body.body->activate(true);
    }
    btTransform frame = BodyFrame(body, pose);
    body.body->setWorldTransform(frame);
    body.body->setInterpolationWorldTransform(frame);  // a teleport: no velocity from the jump
    if (body.inWorld) world_.updateSingleAabb(body.body.get());
    body.pose = pose;
    PlaceFollowers(body);
}

void BulletSimulation::PlaceFollowers(BodyRecord& body) {
    if (body.triggers.empty()) return;
    btTransform frame = body.body->getWorldTransform() *
                        btTransform(btQuaternion::getIdentity(), -ToBullet(body.centerOfMass));
    for (ShapeRecord* trigger : body.triggers) {
        if (!trigger->object) continue;  // made when the body is rebuilt
        btTransform placed = frame * trigger->frameInBody;
        trigger->object->setWorldTransform(placed);
        trigger->object->setInterpolationWorldTransform(placed);
        if (trigger->objectInWorld) world_.updateSingleAabb(trigger->object.get());
    }
}

bool BulletSimulation::PosesChanged(const BodyRecord& body) const {
    if (body.poseStamp == 0 || body.transform->ChangedSince(body.poseStamp)) return true;
    for (const ShapeRecord* shape : body.shapes)
        if (shape->transform->ChangedSince(body.poseStamp)) return true;
    return false;
}

void BulletSimulation::SyncBody(BodyRecord& body, bool beforeStep, bool posesWritten) {
    Rigidbody& rigidbody = *body.rigidbody;
    if (beforeStep && rigidbody.isKinematic != body.kinematic) MarkForRebuild(body);
    if (beforeStep && body.inWorld) {
        SyncLayer(*body.body, body.layer, rigidbody.gameObject().layer);
        for (ShapeRecord* trigger : body.triggers)
            if (trigger->objectInWorld) SyncLayer(*trigger->object, trigger->layer, trigger->collider->gameObject().layer);
    }
    // Untouched transforms (the common case: a body only the simulation moves) leave only the
    // fields to compare; the poses they would give are the ones last seen, bit for bit.
    bool posesChanged = body.poseStamp == 0 || (posesWritten && PosesChanged(body));
    Pose pose;
    if (posesChanged) {
        const Transform& transform = *body.transform;
        pose = WorldPose(transform, body.depth);
        for (size_t i = 0; i < body.shapes.size();) {
            ShapeRecord& shape = *body.shapes[i];
            Pose poseInBody;
            if (!PoseInFrame(*shape.transform, transform, pose.scale, poseInBody)) {
                Detach(shape);
                unattached_.push_back(&shape);
                continue;
            }
            if (!SamePlacement(poseInBody, shape.poseInBody) || ShapeChanged(shape, poseInBody.scale))
                MarkForRebuild(body);
            ++i;
        }
    } else {
        for (const ShapeRecord* shape : body.shapes)
            if (ShapeChanged(*shape, shape->scale)) MarkForRebuild(body);
    }
    if (body.needsRebuild) return;  // the rebuild places it
    if (beforeStep && (std::max(float{rigidbody.mass}, kMinMass) != body.mass || rigidbody.useGravity != body.useGravity ||
                       rigidbody.constraints != body.constraints))
        ApplyDynamics(body);
    if (!posesChanged) return;
    if (!SamePlacement(pose, body.pose)) PlaceBody(body, pose);  // moved by code: keeps its velocity
    body.poseStamp = Transform::LatestPoseStamp();
}

void BulletSimulation::ApplyPendingMotions() {
    // In the bodies' order, as every body was once looked at in turn.
    std::sort(moving_.begin(), moving_.end(), [](const BodyRecord* a, const BodyRecord* b) { return a->slot < b->slot; });
    for (BodyRecord* body : moving_) {
        body->motionPending = false;
        ApplyPendingMotion(*body);
    }
    moving_.clear();
    // Bullet's bodies that can move: the dynamic ones (kinematic bodies have no mass: Bullet files them as static).
    const btAlignedObjectArray<btRigidBody*>& movable = world_.getNonStaticRigidBodies();
    for (int i = 0; i < movable.size(); ++i)
        if (movable[i]->getUserIndex() == kBodyObject)
            static_cast<BodyRecord*>(movable[i]->getUserPointer())->awake = movable[i]->isActive();
}

void BulletSimulation::ApplyPendingMotion(BodyRecord& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    if (!body.body) {  // carried, so kinematic: it takes no forces, and a move took it out of its group
        rigidbody.pendingForce_ = rigidbody.pendingAcceleration_ = Vector3::zero();
        rigidbody.pendingImpulse_ = rigidbody.pendingVelocityChange_ = Vector3::zero();
        rigidbody.forcesPending_ = false;
        rigidbody.sleepPending_ = false;
        return;
    }
    btRigidBody& bt = *body.body;
    // Before the move and the forces, either of which wakes it again.
    if (rigidbody.sleepPending_ && !body.kinematic) {
        bt.setLinearVelocity(btVector3(0, 0, 0));
        bt.setAngularVelocity(btVector3(0, 0, 0));
        bt.setActivationState(ISLAND_SLEEPING);
    }
    rigidbody.sleepPending_ = false;
    if (rigidbody.pendingMove_) {
        Pose target = body.pose;
        target.position = *rigidbody.pendingMove_;
        if (body.kinematic) {
            // Only the current transform: Bullet derives the velocity that pushes others from the move.
            bt.setWorldTransform(BodyFrame(body, target));
            PlaceFollowers(body);
            if (!body.movedKinematically) movedKinematically_.push_back(&body);
            body.movedKinematically = true;
        } else {
            PlaceBody(body, target);
            body.poseStamp = 0;  // the pose is the target now, not the transform's
            BodyChanged(body);   // so the next sync reads it again
        }
        rigidbody.pendingMove_.reset();
    }
    // Most bodies have nothing pending: the sums are not looked at then.
    bool pending = rigidbody.forcesPending_ &&
                   (rigidbody.pendingImpulse_ != Vector3::zero() || rigidbody.pendingVelocityChange_ != Vector3::zero() ||
                    rigidbody.pendingForce_ != Vector3::zero() || rigidbody.pendingAcceleration_ != Vector3::zero());
    rigidbody.forcesPending_ = false;
    if (pending && !body.kinematic) {
        bt.activate(true);
        Vector3 change = rigidbody.pendingImpulse_ / body.mass + rigidbody.pendingVelocityChange_;
        bt.setLinearVelocity(bt.getLinearVelocity() + ToBullet(change) * bt.getLinearFactor());
        bt.applyCentralForce(ToBullet(rigidbody.pendingForce_ + rigidbody.pendingAcceleration_ * body.mass));
    }
    if (pending) {
        rigidbody.pendingForce_ = rigidbody.pendingAcceleration_ = Vector3::zero();
        rigidbody.pendingImpulse_ = rigidbody.pendingVelocityChange_ = Vector3::zero();
    }
}

void BulletSimulation::WriteBack() {
    // Parents first, so that writing a parent never moves a child already written.
    nestedWrites_.clear();
    anyAsleep_ = false;
    auto writeBack = [this](BodyRecord& body) {
        if (body.depth == 0)
            WriteBackPose(body);
        else
            nestedWrites_.push_back(&body);
    };
    // The dynamic bodies (all in Bullet's list of those that can move), then the kinematic ones moved.
    const btAlignedObjectArray<btRigidBody*>& movable = world_.getNonStaticRigidBodies();
    for (int i = 0; i < movable.size(); ++i) {
        btRigidBody* bt = movable[i];
        if (bt->getUserIndex() != kBodyObject) continue;
        BodyRecord& body = *static_cast<BodyRecord*>(bt->getUserPointer());
        if (body.kinematic) continue;  // moved only by code: written back below when MovePosition moved it
        bool active = bt->isActive();
        anyAsleep_ = anyAsleep_ || !active;
        if (!body.awake && !active) continue;  // asleep through the step: it did not move
        writeBack(body);
    }
    for (BodyRecord* body : movedKinematically_) {
        body->movedKinematically = false;
        if (body->inWorld) writeBack(*body);
    }
    movedKinematically_.clear();
    if (nestedWrites_.empty()) return;
    std::stable_sort(nestedWrites_.begin(), nestedWrites_.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
    for (BodyRecord* body : nestedWrites_) WriteBackPose(*body);
}

void BulletSimulation::WriteBackPose(BodyRecord& body) {
    Transform& transform = *body.transform;
    const btTransform& frame = body.body->getWorldTransform();
    Quaternion rotation = FromBullet(frame.getRotation());
    transform.set_position(FromBullet(frame.getOrigin()) - rotation * body.centerOfMass);
    transform.set_rotation(rotation);
    body.pose = WorldPose(transform, body.depth);  // as read back, so that only code moves differ
    body.poseStamp = Transform::LatestPoseStamp();
    PlaceFollowers(body);
}
void BulletSimulation::SyncStatics(bool beforeStep, bool posesWritten) {
    for (size_t i = 0; i < shapes_.size(); ++i) {
        ShapeRecord& shape = *shapes_[i];
        if (!shape.attached || shape.body || StaticUnchanged(shape, beforeStep, posesWritten)) continue;
        SyncStatic(shape, beforeStep, posesWritten);
    }
}

bool BulletSimulation::StaticUnchanged(const ShapeRecord& shape, bool beforeStep, bool posesWritten) const {
    // What SyncStatic looks at when it finds nothing to do, checked here without a call: most
    // static shapes never change, and a step looks at every one of them.
    if (beforeStep && shape.objectInWorld && shape.collider->gameObject().layer != shape.layer) return false;
    const Transform& transform = *shape.transform;
    if (posesWritten && (transform.parent() != shape.parent || transform.ChangedSince(shape.poseStamp))) return false;
    if (!shape.shape || shape.collider->isTrigger != shape.trigger || !SameBits(shape.scale, shape.scale)) return false;
    const ShapeWatch& watch = geometry_[shape.slot];
    return !watch.Opaque() && watch.Unchanged();
}

void BulletSimulation::SyncStatic(ShapeRecord& shape, bool beforeStep, bool posesWritten) {
    const Transform& transform = *shape.transform;
    if (beforeStep && shape.objectInWorld) SyncLayer(*shape.object, shape.layer, shape.collider->gameObject().layer);
    if (posesWritten && transform.parent() != shape.parent) {
        Detach(shape);  // it may have moved below a body
        unattached_.push_back(&shape);
        return;
    }
    int depth = 0;
    if (!posesWritten || !transform.ChangedSince(shape.poseStamp)) {
        // Its pose and scale are the ones last seen: only the collider's fields may have changed.
        if (ShapeChanged(shape, shape.scale)) BuildStatic(shape, WorldPose(transform, depth));
        return;
    }
    Pose pose = WorldPose(transform, depth);
    if (ShapeChanged(shape, pose.scale)) {
        BuildStatic(shape, pose);
    } else if (!SamePlacement(pose, shape.pose)) {
        WakeAround(*shape.object);  // what rested on it where it was
        btTransform frame = ShapeFrame(pose, shape.geometry.center);
        shape.object->setWorldTransform(frame);
        shape.object->setInterpolationWorldTransform(frame);
        world_.updateSingleAabb(shape.object.get());
        WakeAround(*shape.object);  // what it moved into
        shape.pose = pose;
    }
    shape.poseStamp = Transform::LatestPoseStamp();
}
void BulletSimulation::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy || !anyAsleep_) return;
    btVector3 reach(kWakeReach, kWakeReach, kWakeReach);
    WakeBodies wake;
    broadphase_.aabbTest(proxy->m_aabbMin - reach, proxy->m_aabbMax + reach, wake);
}
void BulletSimulation::SyncLayer(btCollisionObject& object, int& seen, int layer) {
    if (layer == seen) return;
    seen = layer;
    // Bullet asks the pair filter only when bounds start to overlap: ask again for this object.
    WakeAround(object);  // contacts it had are dropped
    world_.refreshBroadphaseProxy(&object);
    world_.updateSingleAabb(&object);
}

}  // namespace engine
