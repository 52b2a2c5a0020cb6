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

bool ContactTracker::SamePair(const Pair& x, const Pair& y) {
    return x.a == y.a && x.b == y.b && x.trigger == y.trigger;
}

void ContactTracker::Collect(btDispatcher& dispatcher, bool worldAsleep) {
    // Asleep now and at the last step, nothing in the world was active in this step's narrowphase
    // (a woken body stays awake for seconds), so no manifold was made or refreshed; with none gone
    // (their count, objects removed, shapes forgotten) they are the ones read last time.
    const int manifolds = dispatcher.getNumManifolds();
    const bool unchanged = worldAsleep && asleepSeen_ && !forgotten_ && worldChanges_ == worldChangesSeen_ &&
                           manifolds == manifoldsSeen_;
    asleepSeen_ = worldAsleep;
    worldChangesSeen_ = worldChanges_;
    manifoldsSeen_ = manifolds;
    events_.clear();
    ended_.clear();
    if (unchanged) {
        if (allQuietAt_ == ListenerEpoch()) return;  // the same Stays, heard by nobody again
        for (size_t k = 0; k < pairs_.size(); ++k) events_.push_back({Phase::Stay, static_cast<std::uint32_t>(k)});
        return;
    }
    Read(dispatcher);
    if (SameAsLastStep()) {
        // The same pairs touch: each keeps its place, and only its points are new.
        for (size_t k = 0; k < pairs_.size(); ++k) {
            const Pair& now = read_[order_[k]];
            pairs_[k].firstPoint = now.firstPoint;
            pairs_[k].pointCount = now.pointCount;
            events_.push_back({Phase::Stay, static_cast<std::uint32_t>(k)});
        }
        return;
    }
    Rebuild();
    seen_.clear();
    for (const Pair& p : read_) seen_.push_back({p.a, p.b, p.a->serial, p.b->serial, p.trigger});
    forgotten_ = false;
}

void ContactTracker::Read(btDispatcher& dispatcher) {
    read_.clear();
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
        read_.push_back({swap ? s1 : s0, swap ? s0 : s1, trigger, false, start, touching});
    }
}

bool ContactTracker::SameAsLastStep() const {
    if (forgotten_ || read_.size() != seen_.size()) return false;
    for (size_t i = 0; i < read_.size(); ++i) {
        const Pair& now = read_[i];
        const Seen& then = seen_[i];
        // The records are alive (they are in this step's manifolds); the serials tell a record
        // from a newer one in the same memory.
        if (now.a != then.a || now.b != then.b || now.trigger != then.trigger || now.a->serial != then.aSerial ||
            now.b->serial != then.bSerial)
            return false;
    }
    return true;
}

void ContactTracker::Rebuild() {
    sorting_.resize(read_.size());
    for (size_t i = 0; i < read_.size(); ++i) sorting_[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(sorting_.begin(), sorting_.end(),
                     [this](std::uint32_t x, std::uint32_t y) { return Before(read_[x], read_[y]); });
    merged_.clear();
    order_.clear();
    for (std::uint32_t i : sorting_) {
        if (!merged_.empty() && SamePair(merged_.back(), read_[i])) continue;  // the first manifold's points
        merged_.push_back(read_[i]);
        order_.push_back(i);
    }

    // Both lists are sorted: one merge gives every Enter, Stay and Exit in pair order. Forgotten
    // pairs get nothing.
    size_t i = 0, j = 0;
    while (true) {
        while (j < pairs_.size() && pairs_[j].gone) ++j;
        if (i == merged_.size() && j == pairs_.size()) break;
        if (j == pairs_.size() || (i < merged_.size() && Before(merged_[i], pairs_[j]))) {
            events_.push_back({Phase::Enter, static_cast<std::uint32_t>(i++)});
        } else if (i == merged_.size() || Before(pairs_[j], merged_[i])) {
            Pair ended = pairs_[j++];
            ended.pointCount = 0;  // an Exit has no contacts
            events_.push_back({Phase::Exit, static_cast<std::uint32_t>(ended_.size())});
            ended_.push_back(ended);
        } else {
            merged_[i].quietAt = pairs_[j++].quietAt;
            events_.push_back({Phase::Stay, static_cast<std::uint32_t>(i++)});
        }
    }
    pairs_.swap(merged_);
}

ContactTracker::Pair& ContactTracker::PairOf(const Event& event) {
    return event.phase == Phase::Exit ? ended_[event.pair] : pairs_[event.pair];
}

void ContactTracker::Dispatch() {
    // Indexing, not iterators: nothing a callback does reaches events_, but keep it plainly safe.
    // Callbacks only mark pairs gone (Forget), so the pairs stay where the events point.
    std::uint64_t epoch = ListenerEpoch();  // read again after every delivery: a callback may attach
    bool allQuiet = true;
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event& event = events_[i];
        Pair& pair = PairOf(event);
        const bool stay = event.phase == Phase::Stay;
        allQuiet = allQuiet && stay && !pair.gone;
        if (pair.gone || (stay && pair.quietAt == epoch)) continue;
        bool quiet = stay;
        Deliver(event, pair, *pair.a->collider, *pair.b->collider, true, quiet);
        if (!pair.gone) Deliver(event, pair, *pair.b->collider, *pair.a->collider, false, quiet);
        const std::uint64_t now = ListenerEpoch();
        // Only the default Stay bodies ran, which attach nothing; checked all the same.
        if (quiet && !pair.gone && now == epoch) pair.quietAt = epoch;
        allQuiet = allQuiet && pair.quietAt == epoch;
        epoch = now;
    }
    allQuietAt_ = allQuiet ? epoch : 0;
    events_.clear();
    ended_.clear();
}

void ContactTracker::Deliver(const Event& event, const Pair& pair, Collider& self, Collider& other, bool selfIsA,
                             bool& quiet) {
    GameObject* own = &self.gameObject();
    BodyRecord* body = self.record_->body;
    GameObject* bodyObject = body ? &body->rigidbody->gameObject() : nullptr;
    GameObject* targets[] = {own, bodyObject != own ? bodyObject : nullptr};
    // A Stay goes to every resting contact in every step: a class found without it is passed over.
    std::uint8_t empty = event.phase != Phase::Stay ? 0
                         : pair.trigger             ? Component::kTriggerStayHook
                                                    : Component::kCollisionStayHook;
    bool calledAny = false;  // only a callback can take a collider out; Dispatch checked before
    for (GameObject* target : targets) {
        if (!target) continue;
        const auto& components = target->components();
        // Components added by a callback get the next event, not this one.
        for (size_t i = 0, n = components.size(); i < n && i < components.size(); ++i) {
            if (calledAny && pair.gone) {
                quiet = false;
                return;
            }
            Component* c = components[i].get();
            if ((c->emptyFrameHooks_ & empty) != 0) continue;
            if (!c->isActiveAndEnabled() || target->destroyPending()) {
                quiet = false;  // it may listen once it is enabled
                continue;
            }
            // Filled before the first call, once for all of this side's components.
            if (!calledAny && !pair.trigger) FillCollision(event, pair, self, other, selfIsA);
            calledAny = true;
            if (pair.trigger) {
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
            if ((c->emptyFrameHooks_ & empty) == 0) quiet = false;
        }
    }
}

void ContactTracker::FillCollision(const Event& event, const Pair& pair, Collider& self, Collider& other,
                                   bool selfIsA) {
    collision_.collider = &other;
    collision_.rigidbody = other.record_->body ? other.record_->body->rigidbody : nullptr;
    collision_.contacts.clear();
    std::uint32_t count = event.phase == Phase::Exit ? 0 : pair.pointCount;
    for (std::uint32_t k = 0; k < count; ++k) {
        const Point& p = points_[pair.firstPoint + k];
        collision_.contacts.push_back({p.position, selfIsA ? p.normal : -p.normal, p.separation, &self, &other});
    }
}

void ContactTracker::Forget(const ShapeRecord* shape) {
    // Marked, not erased: a callback being delivered may be the one that took the shape out.
    for (std::vector<Pair>* list : {&pairs_, &ended_})
        for (Pair& p : *list)
            if (!p.gone && (p.a == shape || p.b == shape)) {
                p.gone = true;
                forgotten_ = true;
            }
}

void ContactTracker::Clear() {
    read_.clear();
    seen_.clear();
    order_.clear();
    pairs_.clear();
    merged_.clear();
    ended_.clear();
    points_.clear();
    events_.clear();
    forgotten_ = false;
    asleepSeen_ = false;
    manifoldsSeen_ = -1;
    allQuietAt_ = 0;
}

}  // namespace engine
