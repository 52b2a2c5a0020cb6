// Collider: the base of the collision shapes; a shape takes part in the simulation and in queries
// while it is enabled and its object is active.
//
// A collider belongs to the nearest Rigidbody on its own object or above it; without one it is
// static. Sizes are multiplied by the object's lossyScale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/ChangeCounted.h"
#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
class BulletSimulation;
class ContactTracker;
struct ShapeRecord;
struct TriggerChanges;  // the kind of Collider::isTrigger

class Collider : public Component {
public:
    /// A trigger reports overlaps (OnTrigger*) and has no physical response.
    ChangeCounted<bool, TriggerChanges> isTrigger = false;  // counted: the step compares flags only after one changed

    /// The body this shape moves with, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;

    ~Collider() override;

protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    /// The geometry as the collider's fields describe it now.
    virtual ColliderShape shape() const = 0;
    /// The bytes of the fields shape() reads, when they lie together without padding: the
    /// simulation compares them before every query to see a changed size cheaply. Empty: it
    /// compares shape() instead.
    virtual std::span<const std::byte> geometryFields() const { return {}; }
    /// The bytes from `first` to the end of `last`, fields declared in that order.
    template <typename First, typename Last>
    static std::span<const std::byte> FieldBytes(const First& first, const Last& last) {
        auto* begin = reinterpret_cast<const std::byte*>(&first);
        auto* end = reinterpret_cast<const std::byte*>(&last + 1);
        return {begin, static_cast<size_t>(end - begin)};
    }

private:
    friend class BulletSimulation;
    friend class ContactTracker;
    void LeaveSimulation();

    BulletSimulation* simulation_ = nullptr;  // set while registered
    ShapeRecord* record_ = nullptr;
};

}  // namespace engine
