// BulletSimulation, the queries: the nearest ray hit and the shapes touching a sphere, each after
// the query sync.
#include "platform/physics/bullet/BulletSimulation.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/SimulationParts.h"

namespace engine {

namespace {

// Answers two questions about the Bullet world: the nearest shape a ray meets, and the shapes a
// sphere touches. Both refuse unusable arguments first, then bring the world up to date with
// SyncForQuery, then hand Bullet a callback that filters and collects. The callbacks filter twice,
// needsCollision for the whole object and addSingleResult for the single shape, because one object
// may carry several shapes on different layers. ShapeAt turns Bullet's child index into the
// ShapeRecord whose collider is the answer.
constexpr float kMinOverlapRadius = 1e-5f;  // world units; a zero radius tests a point

/// The nearest hit on the mask; shapes of other layers let the ray pass.
class NearestHit final : public btCollisionWorld::RayResultCallback {
public:
    explicit NearestHit(LayerMask mask) : mask_(mask) {
        // Bullet's default ray cast against convex shapes is off by millimetres; GJK hits to 1e-5.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // The base class test is not called, so Bullet's own filter groups and masks play no part in
    // these queries.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return BulletSimulation::HasShapeOnMask(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Hits come in no order of distance, so each must beat the closest so far; at an equal
        // fraction the first one reported stays.
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ShapeRecord* shape = BulletSimulation::ShapeAt(result.m_collisionObject, child);
        // Returning the old fraction leaves the ray's reach unshortened, so a shape off the mask
        // cannot hide one behind it.
        if (!shape || !mask_.Contains(shape->collider->gameObject().layer)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        this->shape = shape;
        // A normal given in the object's frame is only rotated by the basis: a direction takes no
        // translation.
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    ShapeRecord* shape = nullptr;
    btVector3 normal{0, 0, 0};

private:
    LayerMask mask_;
};

/// Every shape on the mask that touches the probe, each once.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, LayerMask mask, std::uint64_t stamp, std::vector<Collider*>& out)
        : probe_(probe), mask_(mask), stamp_(stamp), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return BulletSimulation::HasShapeOnMask(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // A positive distance is a gap between the surfaces; exactly 0 still counts as touching.
        if (point.getDistance() > 0) return 0;
        // The probe can be on either side of the pair, and the child index must come from the
        // other side.
        bool probeFirst = wrap0->getCollisionObject() == &probe_;
        const btCollisionObject* other = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        ShapeRecord* shape = BulletSimulation::ShapeAt(other, probeFirst ? index1 : index0);
        // Several contact points may name the same shape: the stamp left by the first one drops
        // the rest without searching the list.
        if (!shape || shape->queryStamp == stamp_ || !mask_.Contains(shape->collider->gameObject().layer)) return 0;
        shape->queryStamp = stamp_;
        out_.push_back(shape->collider);
        return 0;
    }

private:
    const btCollisionObject& probe_;
    LayerMask mask_;
    std::uint64_t stamp_;
    std::vector<Collider*>& out_;
};

}  // namespace

// Distance to the farthest corner of the world's bounds, plus one unit of margin. With bounds from
// -10 to 10 on each axis and origin (20, 0, 0), far is (30, 10, 10) and the result about 34.2.
float BulletSimulation::ReachFrom(Vector3 origin) const {
    btVector3 low, high;
    broadphase_.getBroadphaseAabb(low, high);
    btVector3 o = ToBullet(origin);
    btVector3 far(std::max(std::fabs(o.x() - low.x()), std::fabs(o.x() - high.x())),
                  std::max(std::fabs(o.y() - low.y()), std::fabs(o.y() - high.y())),
                  std::max(std::fabs(o.z() - low.z()), std::fabs(o.z() - high.z())));
    return static_cast<float>(far.length()) + 1;
}

bool BulletSimulation::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                               LayerMask layerMask) {
    Vector3 unit = direction.normalized();
    // Written as a negation so that NaN is refused too. Wherever this method returns false, hit is
    // left untouched.
    if (!(maxDistance > 0) || unit.sqrMagnitude() == 0) return false;
    SyncForQuery();
    if (world_.getNumCollisionObjects() == 0) return false;
    // A long ray loses precision in Bullet's hit fraction: cast no further than the world reaches.
    float length = std::min(maxDistance, ReachFrom(origin));
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + unit * length);
    NearestHit nearest(layerMask);
    world_.rayTest(from, to, nearest);
    if (!nearest.shape) return false;
    // The fraction is of the shortened ray, not of maxDistance: with a maxDistance of 1000 cut to
    // 34, a fraction of 0.5 means 17 units.
    float distance = static_cast<float>(nearest.m_closestHitFraction) * length;
    hit.collider = nearest.shape->collider;
    hit.distance = distance;
    hit.point = origin + unit * distance;
    hit.normal = FromBullet(nearest.normal).normalized();
    return true;
}

void BulletSimulation::OverlapSphere(Vector3 center, float radius, LayerMask layerMask, std::vector<Collider*>& found) {
    found.clear();
    // A negative or NaN radius leaves the list empty; zero is allowed and raised to the minimum
    // below.
    if (!(radius >= 0)) return;
    SyncForQuery();
    probeSphere_.setUnscaledRadius(std::max(radius, kMinOverlapRadius));
    probe_.setCollisionShape(&probeSphere_);
    probe_.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    // Raising the stamp first makes the marks of earlier overlaps stale, so no shape needs
    // resetting.
    OverlapCollector collector(probe_, layerMask, ++queryStamp_, found);
    world_.contactTest(&probe_, collector);
}

}  // namespace engine
