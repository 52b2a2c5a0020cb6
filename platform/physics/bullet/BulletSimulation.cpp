// The world, the step and what ties the rooms together. The rooms, one job each:
//   Registration.cpp   bodies and shapes registered and removed; each shape finds its owner
//   BodyBuilding.cpp   Bullet bodies, compounds, dynamics, static objects and shapes built
//   TransformSync.cpp  moves by code carried in, fields and layers applied, poses written back
//   CarriedGroups.cpp  kinematic children of one parent in one collision object
//   QuerySync.cpp      before a query, only what was written or resized is synced
//   Queries.cpp        ray casts and sphere overlaps
// and ContactTracker, the contact events.

#include "platform/physics/bullet/BulletSimulation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletMath.h"

namespace engine {

btDefaultCollisionConstructionInfo BulletSimulation::SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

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

bool BulletSimulation::HasShapeOnMask(const btCollisionObject* object, LayerMask mask) {
    auto anyOnMask = [mask](const std::vector<ShapeRecord*>& shapes) {
        for (const ShapeRecord* shape : shapes)
            if (mask.Contains(shape->collider->gameObject().layer)) return true;
        return false;
    };
    switch (object->getUserIndex()) {
        case kShapeObject:
            return mask.Contains(static_cast<const ShapeRecord*>(object->getUserPointer())->collider->gameObject().layer);
        case kBodyObject: return anyOnMask(static_cast<const BodyRecord*>(object->getUserPointer())->solids);
        case kGroupObject: return anyOnMask(static_cast<const CarriedGroup*>(object->getUserPointer())->children);
        default: return true;  // not ours: the result callbacks decide
    }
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

void BulletSimulation::Step(float stepSec) {
    // Before it, the world takes in what changed since the last step or query.
    SyncLayerCollisions();  // a changed layer matrix pairs every object again
    SyncForStep();          // owners, fields, moves by code, carried groups, static shapes
    ApplyPendingMotions();  // forces, velocity changes, MovePosition

    world_.stepSimulation(stepSec, 0, stepSec);

    // After it, the bodies write their poses back, and then the step's contacts are told.
    WriteBack();
    boundsStale_ = true;
    contacts_.Collect(dispatcher_, AllAsleep());
    contacts_.Dispatch();
}

void BulletSimulation::SyncRecords(bool beforeStep) {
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
    SyncStatics(beforeStep, posesWritten);
    AttachPending();
    FlushGroups();
    syncedPoseStamp_ = Transform::LatestPoseStamp();
    if (beforeStep) {  // every field, layer and trigger flag compared: nothing reported is left
        for (BodyRecord* body : reported_) body->reported = false;
        reported_.clear();
        layerChangesSeen_ = decltype(GameObject::layer)::Changes();
        triggerChangesSeen_ = decltype(Collider::isTrigger)::Changes();
    }
    // Only queries read the written list, and it may name more than changed since the last sync:
    // a step leaves it to the next query, so that writes between steps are not listed again.
    if (!beforeStep) Transform::ForgetWritten();
}

Vector3 BulletSimulation::gravity() const { return FromBullet(world_.getGravity()); }
void BulletSimulation::set_gravity(Vector3 value) {
    for (auto& body : bodies_)  // Bullet gives the new gravity to awake bodies only
        if (body->inWorld) body->body->activate(true);
    world_.setGravity(ToBullet(value));
}

bool BulletSimulation::AllAsleep() const {
    // Static objects are kept asleep; kinematic ones and bodies' triggers never sleep.
    const btCollisionObjectArray& objects = world_.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (objects[i]->getActivationState() != ISLAND_SLEEPING) return false;
    return true;
}

bool BulletSimulation::Sleeping(const BodyRecord& body) {
    return body.inWorld && body.body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
