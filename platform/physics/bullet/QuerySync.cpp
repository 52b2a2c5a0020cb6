// BulletSimulation, the sync before a query: only the shapes below the transforms written since
// the last sync (Transform::Written) or with new geometry are brought up to date.
#include "platform/physics/bullet/BulletSimulation.h"

#include "platform/core/Transform.h"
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

void BulletSimulation::SyncChangedShapes() {
    AttachPending();
    if (opaqueShapes_ > 0) {
        SyncRecords(false);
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
            bool written = false;  // Transform::ChangedSince, spelled out (a carried member's own stamp)
            for (const Transform* t = watch.transform; t && !written; t = watch.carried ? nullptr : t->parent())
                written = t->poseStamp() > synced;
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

}  // namespace engine
