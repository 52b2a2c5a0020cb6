#include "platform/physics/bullet/BulletSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/BulletShapes.h"

namespace engine {

namespace {

constexpr float kMinMass = 1e-7f;         // kilograms
constexpr float kMinOverlapRadius = 1e-5f;  // world units; a zero radius tests a point
// A body slower than these for Bullet's deactivation time (2 s) goes to sleep.
constexpr float kSleepSpeed = 0.05f;         // world units per second
constexpr float kSleepAngularSpeed = 0.1f;   // radians per second
constexpr float kWakeReach = 0.05f;          // world units around a changed object whose bodies wake

/// Wakes every dynamic body whose bounds the region touches.
class WakeBodies final : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!object->isStaticOrKinematicObject()) object->activate(true);
        return true;
    }
};

btTransform ShapeFrame(const Pose& pose, Vector3 center) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.TransformPoint(center)));
}

bool IsIdentity(const btQuaternion& q) { return q.x() == 0 && q.y() == 0 && q.z() == 0; }

template <typename T>
void RemoveFromDense(std::vector<std::unique_ptr<T>>& dense, T* record) {
    size_t slot = record->slot;
    dense[slot].swap(dense.back());
    dense[slot]->slot = slot;
    dense.pop_back();  // frees the record
}

/// The nearest hit on the mask; shapes of other layers let the ray pass.
class NearestHit final : public btCollisionWorld::RayResultCallback {
public:
    explicit NearestHit(LayerMask mask) : mask_(mask) {
        // Bullet's default ray cast against convex shapes is off by millimetres; GJK hits to 1e-5.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ShapeRecord* shape = BulletSimulation::ShapeAt(result.m_collisionObject, child);
        if (!shape || !mask_.Contains(shape->collider->gameObject().layer)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        this->shape = shape;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    ShapeRecord* shape = nullptr;
    btVector3 normal{0, 0, 0};

private:
    LayerMask mask_;
};

/// Every shape on the mask that touches the probe, each once.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, LayerMask mask, std::uint64_t stamp, std::vector<Collider*>& out)
        : probe_(probe), mask_(mask), stamp_(stamp), out_(out) {}

    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0) return 0;
        bool probeFirst = wrap0->getCollisionObject() == &probe_;
        const btCollisionObject* other = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        ShapeRecord* shape = BulletSimulation::ShapeAt(other, probeFirst ? index1 : index0);
        if (!shape || shape->queryStamp == stamp_ || !mask_.Contains(shape->collider->gameObject().layer)) return 0;
        shape->queryStamp = stamp_;
        out_.push_back(shape->collider);
        return 0;
    }

private:
    const btCollisionObject& probe_;
    LayerMask mask_;
    std::uint64_t stamp_;
    std::vector<Collider*>& out_;
};

}  // namespace

BulletSimulation::BulletSimulation()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    world_.getPairCache()->setOverlapFilterCallback(&pairFilter_);
    // Bounds are updated where objects move; sleeping bodies and static shapes cost nothing.
    world_.setForceUpdateAllAabbs(false);
}

BulletSimulation::~BulletSimulation() {
    // Components normally leave before the engine frees its services; let any left over forget us.
    contacts_.Clear();
    for (auto& body : bodies_) {
        TakeOutOfWorld(*body);
        body->rigidbody->record_ = nullptr;
        body->rigidbody->simulation_ = nullptr;
    }
    for (auto& shape : shapes_) {
        RemoveObject(*shape);
        shape->collider->record_ = nullptr;
        shape->collider->simulation_ = nullptr;
    }
    for (auto& group : groups_)
        if (group->inWorld) world_.removeRigidBody(group->object.get());
    groups_.clear();
    bodies_.clear();
    shapes_.clear();
    world_.getPairCache()->setOverlapFilterCallback(nullptr);
}

// Registration.

void BulletSimulation::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.record_) return;
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rigidbody;
    record->transform = &rigidbody.transform();
    record->slot = bodies_.size();
    rigidbody.record_ = record.get();
    rigidbody.simulation_ = this;
    pendingBodies_.push_back(record.get());
    bodies_.push_back(std::move(record));
}

void BulletSimulation::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody.record_;
    if (!body) return;
    TakeOutOfWorld(*body);
    // Its shapes find their new owner (a body above, or none) at the next sync.
    while (!body->shapes.empty()) {
        ShapeRecord* shape = body->shapes.back();
        Detach(*shape);
        unattached_.push_back(shape);
    }
    std::erase(pendingBodies_, body);
    std::erase(rebuilds_, body);
    rigidbody.record_ = nullptr;
    rigidbody.simulation_ = nullptr;
    RemoveFromDense(bodies_, body);
}

void BulletSimulation::AddCollider(Collider& collider) {
    if (collider.record_) return;
    auto record = std::make_unique<ShapeRecord>();
    record->collider = &collider;
    record->transform = &collider.transform();
    record->serial = nextSerial_++;
    record->slot = shapes_.size();
    ShapeWatch watch;
    watch.transform = record->transform;
    watch.Watch(collider.geometryFields());
    if (watch.Opaque()) ++opaqueShapes_;
    geometry_.push_back(watch);
    ShapeRecord*& first = shapesOn_[record->transform];
    record->nextOnTransform = first;
    first = record.get();
    collider.record_ = record.get();
    collider.simulation_ = this;
    unattached_.push_back(record.get());
    shapes_.push_back(std::move(record));
}

void BulletSimulation::RemoveCollider(Collider& collider) {
    ShapeRecord* shape = collider.record_;
    if (!shape) return;
    if (shape->attached) Detach(*shape);
    std::erase(unattached_, shape);
    contacts_.Forget(shape);
    collider.record_ = nullptr;
    collider.simulation_ = nullptr;
    auto on = shapesOn_.find(shape->transform);
    for (ShapeRecord** link = &on->second; *link; link = &(*link)->nextOnTransform)
        if (*link == shape) {
            *link = shape->nextOnTransform;
            break;
        }
    if (!on->second) shapesOn_.erase(on);
    if (geometry_[shape->slot].Opaque()) --opaqueShapes_;
    geometry_[shape->slot] = geometry_.back();
    geometry_.pop_back();
    RemoveFromDense(shapes_, shape);
}

ShapeRecord* BulletSimulation::ShapeAt(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
        case kShapeObject: return static_cast<ShapeRecord*>(object->getUserPointer());
        case kBodyObject: {
            auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
            if (!body->compound) return body->solids.empty() ? nullptr : body->solids.front();
            bool valid = childIndex >= 0 && childIndex < static_cast<int>(body->solids.size());
            return valid ? body->solids[static_cast<size_t>(childIndex)] : nullptr;
        }
        case kGroupObject: {
            auto* group = static_cast<const CarriedGroup*>(object->getUserPointer());
            bool valid = childIndex >= 0 && childIndex < static_cast<int>(group->children.size());
            return valid ? group->children[static_cast<size_t>(childIndex)] : nullptr;
        }
        default: return nullptr;
    }
}

// Finding owners.

void BulletSimulation::AttachPending() {
    // Rebuilding may send a shape that left its body's subtree back to the unattached.
    while (!pendingBodies_.empty() || !unattached_.empty() || !rebuilds_.empty()) {
        while (!pendingBodies_.empty()) {
            BodyRecord* body = pendingBodies_.back();
            pendingBodies_.pop_back();
            CreateBody(*body);
            Adopt(*body);
        }
        while (!unattached_.empty()) {
            ShapeRecord* shape = unattached_.back();
            unattached_.pop_back();
            Attach(*shape);
        }
        while (!rebuilds_.empty()) {
            BodyRecord* body = rebuilds_.back();
            rebuilds_.pop_back();
            if (body->needsRebuild) RebuildBody(*body);
        }
    }
}

BodyRecord* BulletSimulation::NearestBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->record_) return body->record_;
    return nullptr;
}

void BulletSimulation::Adopt(BodyRecord& body) {
    // Registered shapes below the new body that so far belonged to a body above it, or to none.
    for (Collider* collider : body.rigidbody->gameObject().GetComponentsInChildren<Collider>()) {
        ShapeRecord* shape = collider->record_;
        if (!shape || !shape->attached || shape->body == &body || NearestBody(*collider) != &body) continue;
        Detach(*shape);
        unattached_.push_back(shape);
    }
}

void BulletSimulation::Attach(ShapeRecord& shape) {
    shape.attached = true;
    if (BodyRecord* body = NearestBody(*shape.collider)) {
        shape.body = body;
        body->shapes.push_back(&shape);
        MarkForRebuild(*body);
        return;
    }
    int depth = 0;
    BuildStatic(shape, WorldPose(*shape.transform, depth));
}

void BulletSimulation::Detach(ShapeRecord& shape) {
    RemoveObject(shape);
    if (BodyRecord* body = shape.body) {
        // The body may hold the Bullet shape (directly or in its compound): unhook it until rebuilt.
        TakeOutOfWorld(*body);
        if (body->body) body->body->setCollisionShape(&emptyShape_);
        body->compound.reset();
        std::erase(body->shapes, &shape);
        std::erase(body->solids, &shape);
        std::erase(body->triggers, &shape);
        MarkForRebuild(*body);
        shape.body = nullptr;
    }
    shape.attached = false;
}

void BulletSimulation::MarkForRebuild(BodyRecord& body) {
    if (body.needsRebuild) return;
    body.needsRebuild = true;
    rebuilds_.push_back(&body);
}

// Bodies.

void BulletSimulation::CreateBody(BodyRecord& body) {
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
    MarkForRebuild(body);
}

void BulletSimulation::TakeOutOfWorld(BodyRecord& body) {
    if (body.group) Uncarry(body);
    if (body.inWorld) {
        WakeAround(*body.body);  // what rested on it
        world_.removeRigidBody(body.body.get());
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
    body.body->setCollisionShape(collisionShape);
    ApplyDynamics(body);

    body.depth = depth;
    if (Carriable(body)) {
        body.pose = pose;
        Carry(body);
        body.poseStamp = Transform::LatestPoseStamp();
        body.needsRebuild = false;
        return;
    }
    PlaceBody(body, pose);
    body.layer = body.rigidbody->gameObject().layer;
    world_.addRigidBody(body.body.get());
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
    btRigidBody& bt = *body.body;
    bool wasKinematic = body.kinematic;
    body.mass = std::max(rigidbody.mass, kMinMass);
    body.kinematic = rigidbody.isKinematic;
    body.useGravity = rigidbody.useGravity;
    body.constraints = rigidbody.constraints;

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

    btVector3 linear = ToBullet(FreePositionAxes(body.constraints));
    btVector3 angular = ToBullet(FreeRotationAxes(body.constraints));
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
    if (beforeStep && (std::max(rigidbody.mass, kMinMass) != body.mass || rigidbody.useGravity != body.useGravity ||
                       rigidbody.constraints != body.constraints))
        ApplyDynamics(body);
    if (!posesChanged) return;
    if (!SamePlacement(pose, body.pose)) PlaceBody(body, pose);  // moved by code: keeps its velocity
    body.poseStamp = Transform::LatestPoseStamp();
}

void BulletSimulation::ApplyPendingMotion(BodyRecord& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& bt = *body.body;
    body.movedKinematically = false;
    if (rigidbody.pendingMove_) {
        Pose target = body.pose;
        target.position = *rigidbody.pendingMove_;
        if (body.kinematic) {
            // Only the current transform: Bullet derives the velocity that pushes others from the move.
            bt.setWorldTransform(BodyFrame(body, target));
            PlaceFollowers(body);
            body.movedKinematically = true;
        } else {
            PlaceBody(body, target);
            body.poseStamp = 0;  // the pose is the target now, not the transform's
        }
        rigidbody.pendingMove_.reset();
    }
    if (!body.kinematic) {
        if (rigidbody.pendingImpulse_ != Vector3::zero() || rigidbody.pendingVelocityChange_ != Vector3::zero() ||
            rigidbody.pendingForce_ != Vector3::zero() || rigidbody.pendingAcceleration_ != Vector3::zero())
            bt.activate(true);
        Vector3 change = rigidbody.pendingImpulse_ / body.mass + rigidbody.pendingVelocityChange_;
        bt.setLinearVelocity(bt.getLinearVelocity() + ToBullet(change) * bt.getLinearFactor());
        bt.applyCentralForce(ToBullet(rigidbody.pendingForce_ + rigidbody.pendingAcceleration_ * body.mass));
    }
    rigidbody.pendingForce_ = rigidbody.pendingAcceleration_ = Vector3::zero();
    rigidbody.pendingImpulse_ = rigidbody.pendingVelocityChange_ = Vector3::zero();
    body.awake = bt.isActive();
}

void BulletSimulation::WriteBack() {
    // Parents first, so that writing a parent never moves a child already written.
    nestedWrites_.clear();
    anyAsleep_ = false;
    for (auto& record : bodies_) {
        BodyRecord& body = *record;
        if (!body.inWorld || (body.kinematic && !body.movedKinematically)) continue;
        bool active = body.body->isActive();
        anyAsleep_ = anyAsleep_ || !active;
        if (!body.awake && !active) continue;  // asleep through the step: it did not move
        body.movedKinematically = false;
        if (body.depth == 0)
            WriteBackPose(body);
        else
            nestedWrites_.push_back(&body);
    }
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

// Carried kinematic bodies.

bool BulletSimulation::Carriable(const BodyRecord& body) const {
    // One solid shape on the body's own object, no triggers (they would need objects of their own).
    return body.kinematic && body.carriable && !body.rigidbody->pendingMove_ && body.transform->parent() &&
           body.shapes.size() == 1 && body.solids.size() == 1 && body.solids[0]->transform == body.transform;
}

CarriedGroup& BulletSimulation::GroupFor(const Transform& carrier, int layer) {
    for (auto& group : groups_)
        if (group->carrier == &carrier && group->layer == layer) return *group;
    auto group = std::make_unique<CarriedGroup>();
    group->carrier = &carrier;
    group->layer = layer;
    group->slot = groups_.size();
    group->compound = std::make_unique<btCompoundShape>(true);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, group->compound.get(), btVector3(0, 0, 0));
    group->object = std::make_unique<btRigidBody>(info);
    group->object->setUserIndex(kGroupObject);
    group->object->setUserPointer(group.get());
    group->object->setCollisionFlags(group->object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    group->object->forceActivationState(DISABLE_DEACTIVATION);
    int depth = 0;
    group->pose = WorldPose(carrier, depth);
    btTransform frame(ToBullet(group->pose.rotation), ToBullet(group->pose.position));
    group->object->setWorldTransform(frame);
    group->object->setInterpolationWorldTransform(frame);
    group->poseStamp = Transform::LatestPoseStamp();
    groups_.push_back(std::move(group));
    return *groups_.back();
}

void BulletSimulation::Carry(BodyRecord& body) {
    const Transform& carrier = *body.transform->parent();
    CarriedGroup& group = GroupFor(carrier, body.rigidbody->gameObject().layer);
    ShapeRecord& shape = *body.solids[0];
    Pose inCarrier;
    PoseInFrame(*body.transform, carrier, group.pose.scale, inCarrier);
    group.compound->addChildShape(ShapeFrame(inCarrier, shape.geometry.center), shape.shape.get());
    body.group = &group;
    body.groupChild = static_cast<int>(group.children.size());
    group.children.push_back(&shape);
    group.boundsDirty = true;
}

void BulletSimulation::Uncarry(BodyRecord& body) {
    CarriedGroup& group = *body.group;
    auto child = static_cast<size_t>(body.groupChild);
    group.compound->removeChildShapeByIndex(body.groupChild);  // the last child takes its index
    group.children[child] = group.children.back();
    group.children.pop_back();
    if (child < group.children.size()) group.children[child]->body->groupChild = static_cast<int>(child);
    body.group = nullptr;
    body.groupChild = -1;
    group.boundsDirty = true;
    if (!group.children.empty()) return;
    if (group.inWorld) world_.removeRigidBody(group.object.get());
    RemoveFromDense(groups_, &group);
}

void BulletSimulation::SyncCarried(BodyRecord& body, bool beforeStep, bool posesWritten) {
    Rigidbody& rigidbody = *body.rigidbody;
    CarriedGroup& group = *body.group;
    ShapeRecord& shape = *body.solids[0];
    const Transform& transform = *body.transform;
    // Queries go by each collider's own layer: a member on another layer regroups at the step.
    bool leaves = beforeStep && (!rigidbody.isKinematic || rigidbody.pendingMove_ ||
                                 rigidbody.gameObject().layer != group.layer);
    if (leaves || (posesWritten && transform.parent() != group.carrier) || ShapeChanged(shape, shape.scale)) {
        if (rigidbody.pendingMove_) body.carriable = false;  // it moves on its own from now on
        Uncarry(body);
        MarkForRebuild(body);
        return;
    }
    // Its parent's moves are the group's; only its own writes move it within the group.
    if (!posesWritten || transform.poseStamp() <= body.poseStamp) return;
    Pose inCarrier;
    PoseInFrame(transform, *group.carrier, group.pose.scale, inCarrier);
    if (!SameBits(inCarrier.scale, shape.scale)) {
        Uncarry(body);
        MarkForRebuild(body);
        return;
    }
    group.compound->updateChildTransform(body.groupChild, ShapeFrame(inCarrier, shape.geometry.center), false);
    group.childrenMoved = true;
    body.poseStamp = Transform::LatestPoseStamp();
}

void BulletSimulation::SyncGroups() {
    // Backwards: a group emptied by a rescale leaves its slot to the last one, already seen.
    for (size_t i = groups_.size(); i-- > 0;) {
        CarriedGroup& group = *groups_[i];
        if (!group.carrier->ChangedSince(group.poseStamp)) continue;
        int depth = 0;
        Pose pose = WorldPose(*group.carrier, depth);
        group.poseStamp = Transform::LatestPoseStamp();
        if (!SameBits(pose.scale, group.pose.scale)) {
            // Every shape's size changes with the scale: the bodies are built again.
            regrouped_.clear();
            for (ShapeRecord* child : group.children) regrouped_.push_back(child->body);
            for (BodyRecord* body : regrouped_) {
                Uncarry(*body);
                MarkForRebuild(*body);
            }
            continue;
        }
        if (SamePlacement(pose, group.pose)) continue;
        group.pose = pose;
        btTransform frame(ToBullet(pose.rotation), ToBullet(pose.position));
        group.object->setWorldTransform(frame);
        group.object->setInterpolationWorldTransform(frame);  // a teleport, as for a body moved by code
        group.boundsDirty = true;
    }
}

void BulletSimulation::FlushGroups() {
    for (auto& record : groups_) {
        CarriedGroup& group = *record;
        if (group.childrenMoved) {
            group.compound->recalculateLocalAabb();
            group.childrenMoved = false;
            group.boundsDirty = true;
        }
        if (!group.boundsDirty) continue;
        group.boundsDirty = false;
        if (group.inWorld) {
            world_.updateSingleAabb(group.object.get());
        } else {
            world_.addRigidBody(group.object.get());
            group.inWorld = true;
        }
    }
}

// Static shapes.

bool BulletSimulation::GeometryChanged(const ShapeRecord& shape) const {
    const ShapeWatch& watch = geometry_[shape.slot];
    return watch.Opaque() ? !(shape.collider->shape() == shape.geometry) : !watch.Unchanged();
}

bool BulletSimulation::ShapeChanged(const ShapeRecord& shape, Vector3 scale) const {
    return !shape.shape || shape.collider->isTrigger != shape.trigger || !SameBits(scale, shape.scale) ||
           GeometryChanged(shape);
}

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

void BulletSimulation::AddObject(ShapeRecord& shape) {
    if (shape.objectInWorld) return;
    btCollisionObject& object = *shape.object;
    world_.addCollisionObject(&object);
    shape.objectInWorld = true;
    // A static shape never moves by itself: asleep, as Bullet keeps its static bodies, so that
    // bodies asleep on it are not tested against it.
    if (object.isStaticObject()) object.forceActivationState(ISLAND_SLEEPING);
    WakeAround(object);  // what it appeared in
}

void BulletSimulation::RemoveObject(ShapeRecord& shape) {
    if (!shape.objectInWorld) return;
    WakeAround(*shape.object);  // what rested on it
    world_.removeCollisionObject(shape.object.get());
    shape.objectInWorld = false;
}

void BulletSimulation::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy || !anyAsleep_) return;
    btVector3 reach(kWakeReach, kWakeReach, kWakeReach);
    WakeBodies wake;
    broadphase_.aabbTest(proxy->m_aabbMin - reach, proxy->m_aabbMax + reach, wake);
}

// Layers.

void BulletSimulation::SyncLayer(btCollisionObject& object, int& seen, int layer) {
    if (layer == seen) return;
    seen = layer;
    // Bullet asks the pair filter only when bounds start to overlap: ask again for this object.
    WakeAround(object);  // contacts it had are dropped
    world_.refreshBroadphaseProxy(&object);
    world_.updateSingleAabb(&object);
}

void BulletSimulation::SyncLayerCollisions() {
    if (layerCollisions_.version() == layerCollisionsSeen_) return;
    layerCollisionsSeen_ = layerCollisions_.version();
    btCollisionObjectArray& objects = world_.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (!objects[i]->isStaticOrKinematicObject()) objects[i]->activate(true);  // its contacts are dropped
        world_.refreshBroadphaseProxy(objects[i]);
        world_.updateSingleAabb(objects[i]);
    }
}

// The step.

void BulletSimulation::Sync(bool beforeStep) {
    if (beforeStep) SyncLayerCollisions();
    AttachPending();
    // A parent's change also takes a stamp: with none since the last sync, no pose is new.
    bool posesWritten = Transform::LatestPoseStamp() != syncedPoseStamp_;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyRecord& body = *bodies_[i];
        if (body.group)
            SyncCarried(body, beforeStep, posesWritten);
        else
            SyncBody(body, beforeStep, posesWritten);
    }
    // After the bodies: every body still carried has its carrier as parent, so the carrier lives.
    if (posesWritten) SyncGroups();
    for (size_t i = 0; i < shapes_.size(); ++i) {
        ShapeRecord& shape = *shapes_[i];
        if (shape.attached && !shape.body) SyncStatic(shape, beforeStep, posesWritten);
    }
    AttachPending();
    FlushGroups();
    syncedPoseStamp_ = Transform::LatestPoseStamp();
    // Only queries read the written list, and it may name more than changed since the last sync:
    // a step leaves it to the next query, so that writes between steps are not listed again.
    if (!beforeStep) {
        Transform::ForgetWritten();
        return;
    }
    for (auto& body : bodies_) ApplyPendingMotion(*body);
}

void BulletSimulation::Step(float stepSec) {
    Sync(true);
    world_.stepSimulation(stepSec, 0, stepSec);
    WriteBack();
    boundsStale_ = true;
    contacts_.Collect(dispatcher_);
    contacts_.Dispatch();
}

void BulletSimulation::ForgetWrites() {
    syncedPoseStamp_ = Transform::LatestPoseStamp();
    Transform::ForgetWritten();
}

bool BulletSimulation::MarkWrittenShapes() {
    // A lookup costs about as much as ten shapes' walks up their parents.
    size_t budget = geometry_.size() / 10 + 4;
    const std::vector<Transform*>& written = Transform::Written();
    size_t reach = 0;  // the written and their children: a crowd's parent gives up here, before any lookup
    for (size_t i = 0; i < written.size() && reach <= budget; ++i) reach += 1 + written[i]->children().size();
    if (reach > budget) return false;
    walk_.assign(written.begin(), written.end());
    marked_.clear();
    while (!walk_.empty()) {
        if (budget-- == 0) {
            for (size_t slot : marked_) geometry_[slot].written = false;
            return false;
        }
        const Transform* transform = walk_.back();
        walk_.pop_back();
        if (auto on = shapesOn_.find(transform); on != shapesOn_.end())
            for (const ShapeRecord* shape = on->second; shape; shape = shape->nextOnTransform) {
                geometry_[shape->slot].written = true;
                marked_.push_back(shape->slot);
            }
        walk_.insert(walk_.end(), transform->children().begin(), transform->children().end());
    }
    return true;
}

void BulletSimulation::SyncChangedShapes() {
    AttachPending();
    if (opaqueShapes_ > 0) {
        Sync(false);
        return;
    }
    // Every record matched the transforms at the last sync: only shapes below a transform written
    // since (the shape's chain of parents covers its body's) or with new geometry can be out of date.
    // The written transforms name them, unless they are so many that walking every shape's parents
    // is cheaper.
    bool posesWritten = Transform::LatestPoseStamp() != syncedPoseStamp_;
    bool walkParents = posesWritten && !MarkWrittenShapes();
    changed_.clear();
    if (walkParents) {
        std::uint64_t synced = syncedPoseStamp_;
        for (size_t i = 0, n = geometry_.size(); i < n; ++i) {
            const ShapeWatch& watch = geometry_[i];
            bool written = false;  // Transform::ChangedSince, spelled out
            for (const Transform* t = watch.transform; t && !written; t = t->parent()) written = t->poseStamp() > synced;
            if (written || !watch.Unchanged()) changed_.push_back(shapes_[i].get());
        }
    } else {
        ShapeWatch* watches = geometry_.data();  // kept out of memory the pushes might write
        for (size_t i = 0, n = geometry_.size(); i < n; ++i) {  // this loop is the query's cost
            ShapeWatch& watch = watches[i];
            if (watch.Changes() != 0) {
                watch.written = false;
                changed_.push_back(shapes_[i].get());
            }
        }
    }
    for (ShapeRecord* shape : changed_) {
        if (!shape->attached) continue;  // sent back to the unattached by a body synced before it
        if (BodyRecord* body = shape->body) {
            if (body->needsRebuild) continue;
            if (body->group)
                SyncCarried(*body, false, posesWritten);
            else
                SyncBody(*body, false, posesWritten);
        } else {
            SyncStatic(*shape, false, posesWritten);
        }
    }
    if (posesWritten) SyncGroups();  // after the bodies, as in Sync
    AttachPending();
    FlushGroups();
    ForgetWrites();
}

void BulletSimulation::SyncForQuery() {
    SyncChangedShapes();
    if (boundsStale_) {
        world_.updateAabbs();
        boundsStale_ = false;
    }
}

// Queries.

float BulletSimulation::ReachFrom(Vector3 origin) const {
    btVector3 low, high;
    broadphase_.getBroadphaseAabb(low, high);
    btVector3 o = ToBullet(origin);
    btVector3 far(std::max(std::fabs(o.x() - low.x()), std::fabs(o.x() - high.x())),
                  std::max(std::fabs(o.y() - low.y()), std::fabs(o.y() - high.y())),
                  std::max(std::fabs(o.z() - low.z()), std::fabs(o.z() - high.z())));
    return static_cast<float>(far.length()) + 1;
}

bool BulletSimulation::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                               LayerMask layerMask) {
    Vector3 unit = direction.normalized();
    if (!(maxDistance > 0) || unit.sqrMagnitude() == 0) return false;
    SyncForQuery();
    if (world_.getNumCollisionObjects() == 0) return false;
    // A long ray loses precision in Bullet's hit fraction: cast no further than the world reaches.
    float length = std::min(maxDistance, ReachFrom(origin));
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + unit * length);
    NearestHit nearest(layerMask);
    world_.rayTest(from, to, nearest);
    if (!nearest.shape) return false;
    float distance = static_cast<float>(nearest.m_closestHitFraction) * length;
    hit.collider = nearest.shape->collider;
    hit.distance = distance;
    hit.point = origin + unit * distance;
    hit.normal = FromBullet(nearest.normal).normalized();
    return true;
}

void BulletSimulation::OverlapSphere(Vector3 center, float radius, LayerMask layerMask, std::vector<Collider*>& found) {
    found.clear();
    if (!(radius >= 0)) return;
    SyncForQuery();
    probeSphere_.setUnscaledRadius(std::max(radius, kMinOverlapRadius));
    probe_.setCollisionShape(&probeSphere_);
    probe_.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCollector collector(probe_, layerMask, ++queryStamp_, found);
    world_.contactTest(&probe_, collector);
}

Vector3 BulletSimulation::gravity() const { return FromBullet(world_.getGravity()); }
void BulletSimulation::set_gravity(Vector3 value) {
    for (auto& body : bodies_)  // Bullet gives the new gravity to awake bodies only
        if (body->inWorld) body->body->activate(true);
    world_.setGravity(ToBullet(value));
}

bool BulletSimulation::Sleeping(const BodyRecord& body) {
    return body.inWorld && body.body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
