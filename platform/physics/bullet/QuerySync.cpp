// BulletSimulation, the sync before a query: only the shapes below the transforms written since
// the last sync (Transform::Written) or with new geometry are brought up to date.
#include "platform/physics/bullet/BulletSimulation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/SimulationParts.h"

namespace engine {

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

void BulletSimulation::FindChangedShapes(bool posesWritten) {
    // Every record matched the transforms at the last sync: only shapes below a transform written
    // since (the shape's chain of parents covers its body's) or with new geometry can be out of date.
    // The written transforms name them, unless they are so many that walking every shape's parents
    // is cheaper.
    bool walkParents = posesWritten && !MarkWrittenShapes();
    changed_.clear();
    if (walkParents) {
        // A carried member moves only by its own writes, which put it on the written list: when that
        // list is short, the shapes on it are marked and the members' transforms are not read at all.
        bool membersMarked = MarkShapesOnWritten();
        std::uint64_t synced = syncedPoseStamp_;
        for (size_t i = 0, n = geometry_.size(); i < n; ++i) {
            const ShapeWatch& watch = geometry_[i];
            bool written = watch.carried && membersMarked && watch.written;
            if (!watch.carried || !membersMarked)  // Transform::ChangedSince, spelled out (a member's own stamp)
                for (const Transform* t = watch.transform; t && !written; t = watch.carried ? nullptr : t->parent())
                    written = t->poseStamp() > synced;
            if (written || !watch.Unchanged()) changed_.push_back(shapes_[i].get());
        }
        for (size_t slot : marked_) geometry_[slot].written = false;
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
}

bool BulletSimulation::MarkShapesOnWritten() {
    const std::vector<Transform*>& written = Transform::Written();
    marked_.clear();
    if (written.size() > geometry_.size() / 10 + 4) return false;  // as many lookups as walks, or more
    for (const Transform* transform : written)
        if (auto on = shapesOn_.find(transform); on != shapesOn_.end())
            for (const ShapeRecord* shape = on->second; shape; shape = shape->nextOnTransform) {
                geometry_[shape->slot].written = true;
                marked_.push_back(shape->slot);
            }
    return true;
}

void BulletSimulation::SyncChangedShapes() {
    AttachPending();
    if (opaqueShapes_ > 0) {
        SyncRecords(false);
        return;
    }
    bool posesWritten = Transform::LatestPoseStamp() != syncedPoseStamp_;
    FindChangedShapes(posesWritten);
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

void BulletSimulation::ListShapeless() {
    if (!shapelessStale_) return;
    shapelessStale_ = false;
    shapeless_.clear();
    for (auto& body : bodies_)
        if (body->shapes.empty()) shapeless_.push_back(body.get());
}

void BulletSimulation::SyncForStep() {
    AttachPending();
    // Layers and trigger flags are plain fields that count their changes together: after one
    // changed, or with shapes whose geometry the quick pass cannot see, every record is compared.
    if (opaqueShapes_ > 0 || decltype(GameObject::layer)::Changes() != layerChangesSeen_ ||
        decltype(Collider::isTrigger)::Changes() != triggerChangesSeen_) {
        SyncRecords(true);
        return;
    }
    // Otherwise a body can be out of date only through a shape's transform or geometry, a field it
    // reported, or (without shapes) its own transform.
    bool posesWritten = Transform::LatestPoseStamp() != syncedPoseStamp_;
    FindChangedShapes(posesWritten);
    stepBodies_.clear();
    auto take = [this](BodyRecord* body) {
        if (body->stepListed) return;
        body->stepListed = true;
        stepBodies_.push_back(body);
    };
    for (ShapeRecord* shape : changed_)
        if (shape->attached && shape->body) take(shape->body);
    for (BodyRecord* body : reported_) {
        body->reported = false;
        take(body);
    }
    reported_.clear();
    if (posesWritten) {
        ListShapeless();
        for (BodyRecord* body : shapeless_) take(body);
    }
    // In the bodies' order, then the static shapes in theirs, as a sync of every record goes.
    std::sort(stepBodies_.begin(), stepBodies_.end(),
              [](const BodyRecord* a, const BodyRecord* b) { return a->slot < b->slot; });
    for (BodyRecord* body : stepBodies_) {
        body->stepListed = false;
        if (body->group)
            SyncCarried(*body, true, posesWritten);
        else
            SyncBody(*body, true, posesWritten);
    }
    if (posesWritten) SyncGroups();
    for (ShapeRecord* shape : changed_)
        if (shape->attached && !shape->body) SyncStatic(*shape, true, posesWritten);
    AttachPending();
    FlushGroups();
    syncedPoseStamp_ = Transform::LatestPoseStamp();  // the written list stays for the next query
}

void BulletSimulation::SyncForQuery() {
    SyncChangedShapes();
    if (boundsStale_) {
        world_.updateAabbs();
        boundsStale_ = false;
    }
}

}  // namespace engine
