// BulletSimulation, carried groups: the kinematic children of one object on one layer, moved only
// by their parent, ride in one collision object (CarriedGroup).
#include "platform/physics/bullet/BulletSimulation.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/SimulationParts.h"

namespace engine {

bool BulletSimulation::Carriable(const BodyRecord& body) const {
    // One solid shape on the body's own object, no triggers (they would need objects of their own).
    return body.rigidbody->isKinematic && body.carriable && !body.rigidbody->pendingMove_ && body.transform->parent() &&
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
    geometry_[shape.slot].carried = true;
}

void BulletSimulation::Uncarry(BodyRecord& body) {
    CarriedGroup& group = *body.group;
    auto child = static_cast<size_t>(body.groupChild);
    geometry_[group.children[child]->slot].carried = false;
    group.compound->removeChildShapeByIndex(body.groupChild);  // the last child takes its index
    group.children[child] = group.children.back();
    group.children.pop_back();
    if (child < group.children.size()) group.children[child]->body->groupChild = static_cast<int>(child);
    body.group = nullptr;
    body.groupChild = -1;
    group.boundsDirty = true;
    if (!group.children.empty()) return;
    if (group.inWorld) world_.removeRigidBody(group.object.get());
    contacts_.WorldChanged();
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
            contacts_.WorldChanged();
            group.inWorld = true;
        }
    }
}

}  // namespace engine
