#include "platform/physics/bullet/ContactTracker.h"

#include <algorithm>
#include <tuple>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/BulletSimulation.h"
#include "platform/physics/bullet/PhysicsRecords.h"

namespace engine {

namespace {
// Solid shapes count as touching within this gap (world units): resting contacts hover about it.
constexpr float kContactOffset = 0.01f;
}  // namespace

bool ContactTracker::Before(const Pair& x, const Pair& y) {
    return std::tie(x.a->serial, x.b->serial, x.trigger) < std::tie(y.a->serial, y.b->serial, y.trigger);
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    current_.clear();
    points_.clear();
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        int count = manifold->getNumContacts();
        if (count == 0) continue;
        // One manifold holds the points of one pair of shapes (compound children have their own).
        const btManifoldPoint& first = manifold->getContactPoint(0);
        ShapeRecord* s0 = BulletSimulation::ShapeAt(manifold->getBody0(), first.m_index0);
        ShapeRecord* s1 = BulletSimulation::ShapeAt(manifold->getBody1(), first.m_index1);
        if (!s0 || !s1) continue;
        bool trigger = s0->trigger || s1->trigger;
        bool swap = s1->serial < s0->serial;
        auto start = static_cast<std::uint32_t>(points_.size());
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& p = manifold->getContactPoint(j);
            float distance = static_cast<float>(p.getDistance());
            if (trigger ? distance > 0 : distance >= kContactOffset) continue;
            Vector3 normal = FromBullet(p.m_normalWorldOnB);  // from body 1 toward body 0
            Vector3 middle = FromBullet((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5);
            points_.push_back({middle, swap ? -normal : normal, distance});
        }
        auto touching = static_cast<std::uint32_t>(points_.size()) - start;
        if (touching == 0) continue;
        current_.push_back({swap ? s1 : s0, swap ? s0 : s1, trigger, start, touching});
    }
    std::sort(current_.begin(), current_.end(), Before);
    auto same = [](const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b && x.trigger == y.trigger; };
    current_.erase(std::unique(current_.begin(), current_.end(), same), current_.end());

    // Both lists are sorted: one merge gives every Enter, Stay and Exit in pair order.
    events_.clear();
    size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < current_.size() && Before(current_[i], previous_[j]))) {
            QueueEvent(Phase::Enter, current_[i++]);
        } else if (i == current_.size() || Before(previous_[j], current_[i])) {
            QueueEvent(Phase::Exit, previous_[j++]);
        } else {
            QueueEvent(Phase::Stay, current_[i++]);
            ++j;
        }
    }
    previous_.swap(current_);
}

void ContactTracker::QueueEvent(Phase phase, const Pair& pair) {
    bool exit = phase == Phase::Exit;
    events_.push_back({phase, pair.trigger, pair.a->collider, pair.b->collider, pair.a->serial, pair.b->serial,
                       exit ? 0 : pair.firstPoint, exit ? 0 : pair.pointCount});
}

bool ContactTracker::BothInSimulation(const Event& event) {
    Collider* a = event.a.get();
    Collider* b = event.b.get();
    return a && b && a->record_ && b->record_ && a->record_->serial == event.aSerial &&
           b->record_->serial == event.bSerial;
}

void ContactTracker::Dispatch() {
    // Indexing, not iterators: nothing a callback does reaches events_, but keep it plainly safe.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event& event = events_[i];
        if (!BothInSimulation(event)) continue;
        Deliver(event, *event.a, *event.b, true);
        if (!BothInSimulation(event)) continue;
        Deliver(event, *event.b, *event.a, false);
    }
    events_.clear();
}

void ContactTracker::Deliver(const Event& event, Collider& self, Collider& other, bool selfIsA) {
    if (!event.trigger) FillCollision(event, self, other, selfIsA);
    GameObject* own = &self.gameObject();
    BodyRecord* body = self.record_->body;
    GameObject* bodyObject = body ? &body->rigidbody->gameObject() : nullptr;
    GameObject* targets[] = {own, bodyObject != own ? bodyObject : nullptr};
    bool calledAny = false;  // only a callback can take a collider out; Dispatch checked before
    for (GameObject* target : targets) {
        if (!target) continue;
        const auto& components = target->components();
        // Components added by a callback get the next event, not this one.
        for (size_t i = 0, n = components.size(); i < n && i < components.size(); ++i) {
            if (calledAny && !BothInSimulation(event)) return;
            Component* c = components[i].get();
            if (!c->isActiveAndEnabled() || target->destroyPending()) continue;
            calledAny = true;
            if (event.trigger) {
                switch (event.phase) {
                    case Phase::Enter: c->OnTriggerEnter(other); break;
                    case Phase::Stay: c->OnTriggerStay(other); break;
                    case Phase::Exit: c->OnTriggerExit(other); break;
                }
            } else {
                switch (event.phase) {
                    case Phase::Enter: c->OnCollisionEnter(collision_); break;
                    case Phase::Stay: c->OnCollisionStay(collision_); break;
                    case Phase::Exit: c->OnCollisionExit(collision_); break;
                }
            }
        }
    }
}

void ContactTracker::FillCollision(const Event& event, Collider& self, Collider& other, bool selfIsA) {
    collision_.collider = &other;
    collision_.rigidbody = other.record_->body ? other.record_->body->rigidbody : nullptr;
    collision_.contacts.clear();
    for (std::uint32_t k = 0; k < event.pointCount; ++k) {
        const Point& p = points_[event.firstPoint + k];
        collision_.contacts.push_back({p.position, selfIsA ? p.normal : -p.normal, p.separation, &self, &other});
    }
}

void ContactTracker::Forget(const ShapeRecord* shape) {
    std::erase_if(previous_, [shape](const Pair& p) { return p.a == shape || p.b == shape; });
}

void ContactTracker::Clear() {
    previous_.clear();
    current_.clear();
    points_.clear();
    events_.clear();
}

}  // namespace engine
