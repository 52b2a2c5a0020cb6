// PhysicsRecords: what the simulation keeps for one collider (ShapeRecord) and one body (BodyRecord).
//
// Records live from a component's OnEnable to its OnDisable. A shape record waits "unattached"
// until the next sync finds its owner: the nearest registered Rigidbody on its object or above,
// or none (a static shape with a collision object of its own).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/physics/bullet/Pose.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
struct BodyRecord;
struct CarriedGroup;

/// What a btCollisionObject's user index says its user pointer is.
enum ObjectKind : int { kForeignObject = 0, kBodyObject = 1, kShapeObject = 2, kGroupObject = 3 };

struct ShapeRecord {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's, cached: it is read in every sync
    ShapeRecord* nextOnTransform = nullptr;  // another collider on the same object
    std::uint64_t serial = 0;  // registration order; orders contact events
    size_t slot = 0;           // index in BulletSimulation::shapes_

    // The Bullet shape and what it was built from.
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape geometry;
    Vector3 scale;  // lossyScale of the collider's object
    float volume = 0;
    bool trigger = false;

    // Where it lives.
    bool attached = false;
    BodyRecord* body = nullptr;  // null for a static shape
    Pose poseInBody;             // body shapes: the collider object's pose in the body object's unscaled frame
    btTransform frameInBody = btTransform::getIdentity();  // body shapes: the shape's frame there
    std::unique_ptr<btCollisionObject> object;  // static shapes, and triggers that follow a body
    bool objectInWorld = false;
    int layer = 0;  // the collider's object's, when its object entered the world (or was refreshed)

    // What the simulation last saw of a static shape's object, and the Transform stamp then current.
    const Transform* parent = nullptr;
    Pose pose;
    std::uint64_t poseStamp = 0;  // 0: read it again

    std::uint64_t queryStamp = 0;  // the last overlap query that reported it
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;  // the body's, cached: it is read in every sync
    size_t slot = 0;  // index in BulletSimulation::bodies_

    std::unique_ptr<btRigidBody> body;  // made at the first sync after registration
    std::unique_ptr<btCompoundShape> compound;  // several shapes, or one turned against the body
    std::vector<ShapeRecord*> shapes;    // every attached shape, in attachment order
    std::vector<ShapeRecord*> solids;    // compound child order
    std::vector<ShapeRecord*> triggers;  // each follows the body with a collision object of its own
    Vector3 centerOfMass;                // in the body object's unscaled frame
    bool inWorld = false;
    int layer = 0;  // the body's object's, when it entered the world (or was refreshed)
    bool needsRebuild = false;  // and listed in BulletSimulation::rebuilds_
    bool movedKinematically = false;  // MovePosition of a kinematic body in the current step
    bool awake = true;                // awake when the current step began
    bool reported = false;       // a field changed or a move is pending: listed in BulletSimulation::reported_
    bool motionPending = false;  // a force or move is pending: listed in BulletSimulation::moving_
    bool stepListed = false;     // scratch: listed for the step's sync

    // A kinematic body that only its parent moves rides in its parent's group (CarriedGroup)
    // instead of being a collision object of its own; MovePosition takes it out for good.
    CarriedGroup* group = nullptr;
    int groupChild = -1;  // its shape's index in the group's compound
    bool carriable = true;

    // The body object's world pose as last read or written, and the Transform stamp current when
    // it and every shape's poseInBody last matched the transforms (0: read them again).
    Pose pose;
    int depth = 0;
    std::uint64_t poseStamp = 0;

    // Rigidbody fields as last applied.
    float mass = 0;
    bool kinematic = false;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
};

/// What a query must look at for one shape: its transform, and its geometry fields
/// (Collider::geometryFields) with their bytes when the geometry was last applied. Kept densely, in
/// the shapes' order, so that a query finds the few shapes that changed in one quick pass.
struct ShapeWatch {
    // Fields of 16 to 24 bytes compare as three words without a branch: the first two, and the last
    // eight bytes (overlapping the first two when there are fewer than 24).
    static constexpr size_t kMinBytes = 16;
    static constexpr size_t kMaxBytes = 24;

    const Transform* transform = nullptr;
    const std::byte* fields = nullptr;  // null: the collider does not offer its fields; compare shape()
    std::array<std::uint64_t, 3> seen{};
    std::uint32_t tailOffset = 0;
    bool written = false;  // found below a written transform by the query being synced
    // A carried member: its carrier's moves are its group's, so only its own transform's writes count.
    bool carried = false;

    void Watch(std::span<const std::byte> bytes) {
        if (bytes.size() < kMinBytes || bytes.size() > kMaxBytes) return;
        fields = bytes.data();
        tailOffset = static_cast<std::uint32_t>(bytes.size() - sizeof(std::uint64_t));
    }
    bool Opaque() const { return fields == nullptr; }
    std::array<std::uint64_t, 3> Read() const {
        std::array<std::uint64_t, 3> now;
        std::memcpy(now.data(), fields, 2 * sizeof(std::uint64_t));
        std::memcpy(&now[2], fields + tailOffset, sizeof(std::uint64_t));
        return now;
    }
    void See() { seen = Read(); }
    bool Unchanged() const {
        std::array<std::uint64_t, 3> now = Read();
        return ((now[0] ^ seen[0]) | (now[1] ^ seen[1]) | (now[2] ^ seen[2])) == 0;
    }
    /// Non-zero when the fields changed or the shape was found written: one branch for both.
    std::uint64_t Changes() const {
        std::array<std::uint64_t, 3> now = Read();
        return (now[0] ^ seen[0]) | (now[1] ^ seen[1]) | (now[2] ^ seen[2]) | std::uint64_t{written};
    }
};

/// The kinematic bodies of one layer that are children of one object and move only with it: one
/// collision object whose compound holds their shapes, so that moving the parent moves one object.
struct CarriedGroup {
    const Transform* carrier = nullptr;
    int layer = 0;
    size_t slot = 0;  // index in BulletSimulation::groups_
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> object;
    std::vector<ShapeRecord*> children;  // compound child order
    bool inWorld = false;
    bool childrenMoved = false;  // the compound's bounds need computing again
    bool boundsDirty = false;    // the broadphase's bounds need updating

    // The carrier's world pose as last placed, and the Transform stamp current then.
    Pose pose;
    std::uint64_t poseStamp = 0;
};

}  // namespace engine
