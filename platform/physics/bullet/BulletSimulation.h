// BulletSimulation: the Bullet world behind PhysicsWorld: registration of bodies and shapes, the
// sync between transforms and bodies, the step, contact events and queries.
//
// Sync, before every step and every query: bodies and shapes registered since the last sync find
// their owners; changed fields and geometry are applied; a transform moved by code since the last
// sync (directly or through a parent) is carried into its body or static shape, keeping velocity.
// After a step the poses of dynamic bodies are written back to their transforms, parents first.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/LayerMask.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/bullet/ContactTracker.h"
#include "platform/physics/bullet/DynamicsWorld.h"
#include "platform/physics/bullet/PairFilter.h"
#include "platform/physics/bullet/PhysicsRecords.h"

namespace engine {

class Collider;
class Rigidbody;

class BulletSimulation {
public:
    BulletSimulation();
    ~BulletSimulation();
    BulletSimulation(const BulletSimulation&) = delete;
    BulletSimulation& operator=(const BulletSimulation&) = delete;

    // Registration, from the components' OnEnable and OnDisable. Removal never reads the
    // hierarchy, so it is also safe from destructors while the engine shuts down.
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);

    /// A body's field took a new value, or a move is pending: the next step syncs it.
    void BodyChanged(BodyRecord& body);
    /// A force or a move waits for the next step.
    void MotionPending(BodyRecord& body);

    /// Sync, simulate `stepSec`, write back, then deliver the callbacks.
    void Step(float stepSec);
    /// Sync, and bring the broadphase bounds up to date for a query.
    void SyncForQuery();

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask);
    /// Every shape on the mask touching the sphere, into `found` (cleared first).
    void OverlapSphere(Vector3 center, float radius, LayerMask layerMask, std::vector<Collider*>& found);

    Vector3 gravity() const;
    void set_gravity(Vector3 value);
    LayerCollisionMatrix& layerCollisions() { return layerCollisions_; }

    static bool Sleeping(const BodyRecord& body);
    /// Every collision object in the world is asleep.
    bool AllAsleep() const;

    /// The shape a contact or ray reports on `object` (`childIndex` for compound shapes), or nullptr.
    static ShapeRecord* ShapeAt(const btCollisionObject* object, int childIndex);
    /// Whether a shape of `object` is on the mask now (its collider's object's layer as it is, not as
    /// last synced): a query passes over the others before any narrowphase.
    static bool HasShapeOnMask(const btCollisionObject* object, LayerMask mask);

private:
    /// Bullet's default pools hold 4,096 manifolds and algorithms, megabytes cleared for every new
    /// world (every scene load of a level); a level has tens of pairs, and more come from the heap.
    static btDefaultCollisionConstructionInfo SmallPools();

    // The step's flow (BulletSimulation.cpp).
    /// Every record made to match its component and transforms: before a step (`beforeStep`, the
    /// fields too) or a query.
    void SyncRecords(bool beforeStep);
    /// Before a step: only the records that changed (SyncRecords when a layer or trigger flag did).
    void SyncForStep();
    void SyncLayerCollisions();

    // Records and owners (Registration.cpp).
    void AttachPending();
    void Attach(ShapeRecord& shape);
    void Detach(ShapeRecord& shape);
    void Adopt(BodyRecord& body);
    BodyRecord* NearestBody(const Collider& collider) const;
    void MarkForRebuild(BodyRecord& body);

    // Building (BodyBuilding.cpp).
    void CreateBody(BodyRecord& body);
    void CreateBulletBody(BodyRecord& body);
    void RebuildBody(BodyRecord& body);
    void ApplyDynamics(BodyRecord& body);
    void TakeOutOfWorld(BodyRecord& body);
    void BuildStatic(ShapeRecord& shape, const Pose& pose);
    void AddObject(ShapeRecord& shape);
    void RemoveObject(ShapeRecord& shape);
    /// Rebuilds the Bullet shape when the geometry, trigger flag or scale changed; true if it did.
    bool EnsureShape(ShapeRecord& shape, Vector3 scale);
    bool ShapeChanged(const ShapeRecord& shape, Vector3 scale) const;
    bool GeometryChanged(const ShapeRecord& shape) const;

    // Transforms and bodies (TransformSync.cpp).
    /// Whether a transform of the body or of its shapes was written since the body last matched them.
    bool PosesChanged(const BodyRecord& body) const;
    /// Queries need only poses and geometry; the dynamics fields wait for the step. Without a
    /// transform written since the last sync (`posesWritten` false) no pose is looked at.
    void SyncBody(BodyRecord& body, bool beforeStep, bool posesWritten);
    /// Every static shape; those StaticUnchanged finds as they were are passed over.
    void SyncStatics(bool beforeStep, bool posesWritten);
    bool StaticUnchanged(const ShapeRecord& shape, bool beforeStep, bool posesWritten) const;
    void SyncStatic(ShapeRecord& shape, bool beforeStep, bool posesWritten);
    /// Layers: an object whose layer changed, or every object when the matrix changed, is paired again.
    void SyncLayer(btCollisionObject& object, int& seen, int layer);
    /// The forces and moves of the bodies that have some, then which bodies are awake as the step begins.
    void ApplyPendingMotions();
    void ApplyPendingMotion(BodyRecord& body);
    /// Puts the body where `pose` (its object's world pose) says, as a teleport that keeps velocity.
    void PlaceBody(BodyRecord& body, const Pose& pose);
    void PlaceFollowers(BodyRecord& body);
    btTransform BodyFrame(const BodyRecord& body, const Pose& pose) const;
    /// Wakes the dynamic bodies touching the object's bounds: it is about to move, change or go.
    void WakeAround(const btCollisionObject& object);
    void WriteBack();
    void WriteBackPose(BodyRecord& body);

    // Kinematic bodies carried by their parent (CarriedGroups.cpp).
    bool Carriable(const BodyRecord& body) const;
    void Carry(BodyRecord& body);
    void Uncarry(BodyRecord& body);
    CarriedGroup& GroupFor(const Transform& carrier, int layer);
    void SyncCarried(BodyRecord& body, bool beforeStep, bool posesWritten);
    void SyncGroups();
    void FlushGroups();

    // The sync before a query (QuerySync.cpp).
    /// For a query: syncs only the shapes whose transforms or geometry changed since the last sync.
    void SyncChangedShapes();
    /// Fills changed_, in the shapes' order, with the shapes whose transforms or geometry changed.
    void FindChangedShapes(bool posesWritten);
    /// The bodies without shapes, which no shape's change names.
    void ListShapeless();
    /// Marks the shapes on and below the transforms written since the last query (ShapeWatch::written).
    /// False when that would visit more transforms than a pass over every shape's parents costs.
    bool MarkWrittenShapes();
    /// Marks the shapes on the transforms written since the last query, not below them; false when
    /// they are too many to look up.
    bool MarkShapesOnWritten();
    /// The end of a query's sync: every record matches the transforms now.
    void ForgetWrites();

    // Queries (Queries.cpp).
    float ReachFrom(Vector3 origin) const;

    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    DynamicsWorld world_;  // Bullet's, without predicting sleeping bodies anew every step
    LayerCollisionMatrix layerCollisions_;
    std::uint64_t layerCollisionsSeen_ = 0;  // the matrix's version the pairs were sorted by
    PairFilter pairFilter_{layerCollisions_};
    btEmptyShape emptyShape_;  // bodies without solid shapes
    btSphereShape probeSphere_{1};   // the overlap queries' probe, kept so that a query allocates nothing
    btCollisionObject probe_;

    std::vector<std::unique_ptr<BodyRecord>> bodies_;   // dense; a record's slot is its index
    std::vector<std::unique_ptr<ShapeRecord>> shapes_;  // dense
    std::vector<std::unique_ptr<CarriedGroup>> groups_;  // dense
    std::vector<ShapeWatch> geometry_;               // one per shape, at the shape's slot
    int opaqueShapes_ = 0;                              // shapes whose geometry bytes are unknown
    std::vector<BodyRecord*> pendingBodies_;            // registered since the last sync
    std::vector<ShapeRecord*> unattached_;              // waiting for an owner
    std::vector<BodyRecord*> rebuilds_;                 // shape set or kind changed
    std::vector<BodyRecord*> nestedWrites_;             // scratch: bodies below other objects
    std::vector<BodyRecord*> regrouped_;                // scratch: bodies whose carrier was rescaled
    std::vector<ShapeRecord*> changed_;                 // scratch: shapes a query must sync
    std::vector<BodyRecord*> reported_;                 // a field changed or a move is pending since the last step
    std::vector<BodyRecord*> moving_;                   // a force or move is pending
    std::vector<BodyRecord*> movedKinematically_;       // kinematic bodies moved in the current step
    std::vector<BodyRecord*> stepBodies_;               // scratch: the bodies a step syncs
    std::vector<BodyRecord*> shapeless_;                // bodies without shapes
    bool shapelessStale_ = true;                        // shapes came or went since shapeless_ was listed
    std::uint64_t layerChangesSeen_ = 0;                // GameObject::layer changes when all were last compared
    std::uint64_t triggerChangesSeen_ = 0;              // Collider::isTrigger changes, the same
    std::vector<const Transform*> walk_;                // scratch: transforms below written ones
    std::vector<size_t> marked_;                        // scratch: slots MarkWrittenShapes marked
    std::unordered_map<const Transform*, ShapeRecord*> shapesOn_;  // each first, then nextOnTransform
    ContactTracker contacts_;

    std::uint64_t nextSerial_ = 1;
    std::uint64_t queryStamp_ = 0;
    std::uint64_t syncedPoseStamp_ = 0;  // Transform::LatestPoseStamp() at the end of the last sync
    bool boundsStale_ = false;  // the step moved bodies after Bullet last computed their bounds
    bool anyAsleep_ = false;  // some body fell asleep in a step; only bodies can, only in a step
};

}  // namespace engine
