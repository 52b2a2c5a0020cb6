// BulletSimulation, its records: bodies and shapes registered and removed, and each shape finding
// its owner (the nearest body on its object or above, or none).
#include "platform/physics/bullet/BulletSimulation.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/SimulationParts.h"

namespace engine {

// Keeps the records of bodies and colliders and settles which body owns each shape. Adding only
// makes a record and queues it; AttachPending later drains the queues, creating bodies, attaching
// shapes and rebuilding the bodies whose shapes changed. Attach and Detach keep a shape's body and
// that body's list of shapes in step. The vectors bodies_ and shapes_ own the records while the
// other lists hold bare pointers, so a removal clears those pointers before RemoveFromDense frees
// the record.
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
    shapelessStale_ = true;
}

void BulletSimulation::BodyChanged(BodyRecord& body) {
    // The flag stands for being on the list: a body is queued once however many fields change, and
    // RemoveBody searches the list only when it is set.
    if (body.reported) return;
    body.reported = true;
    reported_.push_back(&body);
}

void BulletSimulation::MotionPending(BodyRecord& body) {
    if (body.motionPending) return;
    body.motionPending = true;
    moving_.push_back(&body);
}

void BulletSimulation::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody.record_;
    if (!body) return;
    TakeOutOfWorld(*body);
    // Its shapes find their new owner (a body above, or none) at the next sync.
    while (!body->shapes.empty()) {
        // Detach erases the shape from body->shapes, which is what ends this loop.
        ShapeRecord* shape = body->shapes.back();
        Detach(*shape);
        unattached_.push_back(shape);
    }
    std::erase(pendingBodies_, body);
    // Must follow the loop above: each Detach may put the body on rebuilds_ through
    // MarkForRebuild.
    std::erase(rebuilds_, body);
    if (body->reported) std::erase(reported_, body);
    if (body->motionPending) std::erase(moving_, body);
    if (body->movedKinematically) std::erase(movedKinematically_, body);
    shapelessStale_ = true;
    // Without a record_ NearestBody passes over this component, so the detached shapes settle on a
    // body higher up or become static.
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
    // geometry_ runs parallel to shapes_: the watch of a shape sits at the shape's slot, so both
    // must grow and shrink together.
    geometry_.push_back(watch);
    // The shapes on one transform form a linked list, newest first; the lookup creates a null head
    // for the first of them.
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
    // Walks the links rather than the records, so the head of the list is unlinked like any other.
    for (ShapeRecord** link = &on->second; *link; link = &(*link)->nextOnTransform)
        if (*link == shape) {
            *link = shape->nextOnTransform;
            break;
        }
    if (!on->second) shapesOn_.erase(on);
    // Read before the next line overwrites this watch with the last one.
    if (geometry_[shape->slot].Opaque()) --opaqueShapes_;
    // The same move RemoveFromDense makes in shapes_: with five shapes and slot 1 removed, the
    // watch and the record of slot 4 both land in slot 1.
    geometry_[shape->slot] = geometry_.back();
    geometry_.pop_back();
    RemoveFromDense(shapes_, shape);
}
void BulletSimulation::AttachPending() {
    // Rebuilding may send a shape that left its body's subtree back to the unattached.
    while (!pendingBodies_.empty() || !unattached_.empty() || !rebuilds_.empty()) {
        // Bodies go first, so that shapes attached below find them; the shapes Adopt detaches are
        // picked up by the next loop.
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
        // Rebuilds wait for the shapes: a body that gained ten of them is queued once and rebuilt
        // with all ten.
        while (!rebuilds_.empty()) {
            BodyRecord* body = rebuilds_.back();
            rebuilds_.pop_back();
            if (body->needsRebuild) RebuildBody(*body);
        }
    }
}

// The search starts at the collider's own object and climbs, so a body there wins over one on a
// parent. Rigidbodies not registered are skipped.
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
        // Unattached shapes are left alone, as they look for their owner anyway, and a shape with
        // another body between it and this one keeps that body.
        if (!shape || !shape->attached || shape->body == &body || NearestBody(*collider) != &body) continue;
        Detach(*shape);
        unattached_.push_back(shape);
    }
}

void BulletSimulation::Attach(ShapeRecord& shape) {
    shape.attached = true;
    contacts_.WorldChanged();
    shapelessStale_ = true;
    // A shape with an owner gets nothing built here, only a rebuild of the body; one without
    // becomes a static object at once.
    if (BodyRecord* body = NearestBody(*shape.collider)) {
        shape.body = body;
        body->shapes.push_back(&shape);
        MarkForRebuild(*body);
        return;
    }
    int depth = 0;
    BuildStatic(shape, WorldPose(*shape.transform, depth));
}

// Puts the shape on no list: a caller that keeps it must push it to unattached_, or it stays out
// of the simulation.
void BulletSimulation::Detach(ShapeRecord& shape) {
    RemoveObject(shape);
    contacts_.WorldChanged();
    shapelessStale_ = true;
    if (BodyRecord* body = shape.body) {
        // The body may hold the Bullet shape (directly or in its compound): unhook it until rebuilt.
        TakeOutOfWorld(*body);
        // Has to come before the compound is freed, or the Bullet body would point at a destroyed
        // shape.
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

}  // namespace engine
