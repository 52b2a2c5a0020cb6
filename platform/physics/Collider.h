// Collider: the base of the collision shapes; a shape takes part in the simulation and in queries
// while it is enabled and its object is active.
//
// A collider belongs to the nearest Rigidbody on its own object or above it; without one it is
// static. Sizes are multiplied by the object's lossyScale.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
class BulletSimulation;
class ContactTracker;
struct ShapeRecord;

class Collider : public Component {
public:
    /// A trigger reports overlaps (OnTrigger*) and has no physical response.
    bool isTrigger = false;

    /// The body this shape moves with, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;

    ~Collider() override;

protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    /// The geometry as the collider's fields describe it now.
    virtual ColliderShape shape() const = 0;

private:
    friend class BulletSimulation;
    friend class ContactTracker;
    void LeaveSimulation();

    BulletSimulation* simulation_ = nullptr;  // set while registered
    ShapeRecord* record_ = nullptr;
};

}  // namespace engine
