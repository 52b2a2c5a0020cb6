// ContactTracker: turns the touching shape pairs of each step into Enter, Stay and Exit callbacks.
//
// After a step it reads the dispatcher's contact manifolds, compares the touching pairs with the
// previous step's, and queues the events; Dispatch then delivers them, re-checking before every
// call that both colliders are still alive and in the simulation, so callbacks may destroy,
// deactivate or disable anything. A shape that leaves the simulation is forgotten: no Exit.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

class btDispatcher;

namespace engine {

struct ShapeRecord;

class ContactTracker {
public:
    void Collect(btDispatcher& dispatcher);
    void Dispatch();
    /// The shape left the simulation: drop its pairs so that it gets no Exit.
    void Forget(const ShapeRecord* shape);
    void Clear();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        ShapeRecord* a;  // the lower serial
        ShapeRecord* b;
        bool trigger;
        std::uint32_t firstPoint;
        std::uint32_t pointCount;
    };
    struct Point {
        Vector3 position;
        Vector3 normal;  // from b toward a
        float separation;
    };
    struct Event {
        Phase phase;
        bool trigger;
        Ref<Collider> a;
        Ref<Collider> b;
        std::uint64_t aSerial;  // the registrations the pair was seen with
        std::uint64_t bSerial;
        std::uint32_t firstPoint;
        std::uint32_t pointCount;
    };

    static bool Before(const Pair& x, const Pair& y);
    static bool BothInSimulation(const Event& event);
    void QueueEvent(Phase phase, const Pair& pair);
    void Deliver(const Event& event, Collider& self, Collider& other, bool selfIsA);
    void FillCollision(const Event& event, Collider& self, Collider& other, bool selfIsA);

    std::vector<Pair> previous_;  // sorted by Before
    std::vector<Pair> current_;
    std::vector<Point> points_;
    std::vector<Event> events_;
    Collision collision_;  // reused for every collision callback
};

}  // namespace engine
