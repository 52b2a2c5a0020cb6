// Rigidbody: makes its object a body simulated by the physics: gravity, forces, velocity and contacts.
//
// The colliders on its object and on its children (down to the next Rigidbody) are its shapes. A
// dynamic body writes its pose to the transform after every fixed step; a transform moved by code
// (directly or through a parent) is carried into the simulation before the next step and the body
// keeps its velocity. A kinematic body is moved only by code or MovePosition and pushes dynamic ones.
// The fields may be changed at any time; they take effect at the next step.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/physics/BodyField.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace engine {

class BulletSimulation;
struct BodyRecord;

class Rigidbody : public Component {
public:
    BodyField<float, Rigidbody> mass{*this, 1.0f};  // kilograms; values below 1e-7 count as 1e-7
    BodyField<bool, Rigidbody> useGravity{*this, true};
    BodyField<bool, Rigidbody> isKinematic{*this, false};
    BodyField<RigidbodyConstraints, Rigidbody> constraints{*this, RigidbodyConstraints::None};

    /// World units per second.
    Vector3 velocity() const;
    /// Components along frozen position axes are dropped.
    void set_velocity(Vector3 v);
    /// Radians per second about the world axes.
    Vector3 angularVelocity() const;
    void set_angularVelocity(Vector3 w);

    /// A dynamic body that has rested for a while sleeps until something could move it: a velocity
    /// or force, a body or shape moved, changed or removed where it rests, a change of gravity or layers.
    bool IsSleeping() const;
    /// Puts a dynamic body to sleep before the next step, at rest, as if it had rested there for a
    /// while (a body placed standing still need not be simulated standing still first).
    void Sleep();

    /// Applied in the next fixed step (see ForceMode); kinematic bodies ignore forces.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Moves the body to `position` in the next step: a kinematic body travels there (pushing what is
    /// in the way), a dynamic one is placed there and keeps its velocity.
    void MovePosition(Vector3 position);

    ~Rigidbody() override;

protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class BulletSimulation;
    template <typename T, typename Owner>
    friend class BodyField;
    void LeaveSimulation();
    /// A field took a new value, or a move is pending: the next step syncs this body.
    void FieldChanged();

    BulletSimulation* simulation_ = nullptr;  // set while registered
    BodyRecord* record_ = nullptr;

    // Held here until the simulation takes them at the next step.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingForce_;           // newtons
    Vector3 pendingAcceleration_;    // world units per second squared
    Vector3 pendingImpulse_;         // newton-seconds
    Vector3 pendingVelocityChange_;  // world units per second
    std::optional<Vector3> pendingMove_;
    bool sleepPending_ = false;
    bool forcesPending_ = false;  // AddForce was called since the last step: the sums above may not be zero
};

}  // namespace engine
