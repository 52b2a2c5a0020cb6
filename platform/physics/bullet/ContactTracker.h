// ContactTracker: turns the touching shape pairs of each step into Enter, Stay and Exit callbacks.
//
// After a step it reads the dispatcher's contact manifolds, compares the touching pairs with the
// previous step's, and queues the events; Dispatch then delivers them, re-checking before every
// call that both colliders are still in the simulation, so callbacks may destroy, deactivate or
// disable anything. A shape that leaves the simulation is forgotten: no Exit.
//
// The set of touching pairs is kept from step to step. When the manifolds name the same pairs in
// the same order as in the previous step (resting bodies, sleeping ones above all), the pairs keep
// their sorted order and every event is a Stay: nothing is sorted or compared again.
//
// When every object of the world slept through the step and none came or went, Bullet touched no
// manifold: the last step's pairs and points stand, and are not read again.
//
// A pair whose Stay found every component of both sides' objects without a Stay of its own is
// quiet: its Stay is passed over without looking at the objects, until a component is attached
// anywhere or a shape changes owner (which are the only ways a listener can appear on a side).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

class btDispatcher;

namespace engine {

struct ShapeRecord;

class ContactTracker {
public:
    /// `worldAsleep`: every collision object of the world is asleep after the step.
    void Collect(btDispatcher& dispatcher, bool worldAsleep);
    void Dispatch();
    /// The shape left the simulation: drop its pairs so that it gets no Exit.
    void Forget(const ShapeRecord* shape);
    /// An object came into or left the world, or a shape was attached to or detached from its
    /// owner: manifolds may have gone, and who hears a pair may change.
    void WorldChanged() { ++worldChanges_; }
    void Clear();

private:
    enum class Phase : std::uint8_t { Enter, Stay, Exit };

    struct Pair {
        ShapeRecord* a;  // the lower serial
        ShapeRecord* b;
        bool trigger;
        bool gone;  // a shape of it left the simulation since it was read
        std::uint32_t firstPoint;
        std::uint32_t pointCount;
        std::uint64_t quietAt = 0;  // the ListenerEpoch at which its Stay called nobody; 0: never
    };
    /// Who a manifold named in the last step, in the dispatcher's order: records with their
    /// serials, since a record's memory may be reused by a newer one.
    struct Seen {
        const ShapeRecord* a;
        const ShapeRecord* b;
        std::uint64_t aSerial;
        std::uint64_t bSerial;
        bool trigger;
    };
    struct Point {
        Vector3 position;
        Vector3 normal;  // from b toward a
        float separation;
    };
    struct Event {
        Phase phase;
        std::uint32_t pair;  // in pairs_ (Enter, Stay) or ended_ (Exit)
    };

    static bool Before(const Pair& x, const Pair& y);
    static bool SamePair(const Pair& x, const Pair& y);
    /// The touching manifolds, in the dispatcher's order, into read_ and points_.
    void Read(btDispatcher& dispatcher);
    /// Whether read_ names the pairs the last step's manifolds named, in the same order.
    bool SameAsLastStep() const;
    /// Sorts read_ into the pair order and merges it with the last step's pairs.
    void Rebuild();
    Pair& PairOf(const Event& event);
    /// Changes whenever a listener could have appeared on any object.
    std::uint64_t ListenerEpoch() const { return Component::attachments_ + worldChanges_; }
    /// `quiet` is cleared when a component of this side may listen for this Stay.
    void Deliver(const Event& event, const Pair& pair, Collider& self, Collider& other, bool selfIsA, bool& quiet);
    void FillCollision(const Event& event, const Pair& pair, Collider& self, Collider& other, bool selfIsA);

    std::vector<Pair> read_;             // this step's touching manifolds, in the dispatcher's order
    std::vector<Seen> seen_;             // the last step's read_
    std::vector<std::uint32_t> order_;   // pairs_[k] was read as read_[order_[k]]
    std::vector<std::uint32_t> sorting_;  // scratch
    std::vector<Pair> pairs_;   // touching now, sorted by Before, one per pair
    std::vector<Pair> merged_;  // scratch: the next pairs_
    std::vector<Pair> ended_;   // touching in the last step, not in this one
    std::vector<Point> points_;
    std::vector<Event> events_;
    bool forgotten_ = false;  // a pair was forgotten since the last Collect
    std::uint64_t worldChanges_ = 1;
    // What the last Collect saw: whether it may stand for this one.
    bool asleepSeen_ = false;
    std::uint64_t worldChangesSeen_ = 0;
    int manifoldsSeen_ = -1;
    std::uint64_t allQuietAt_ = 0;  // the ListenerEpoch at which the last Dispatch called nobody; 0: it did
    Collision collision_;     // reused for every collision callback
};

}  // namespace engine
