/*
 * Settles, for each overlapping pair Bullet brings to the narrowphase, whether the two layers may
 * touch. The constructor installs NearCallback, which gets both layers from LayerOf, asks the
 * matrix, and either passes the pair to Bullet's default handling or strips its contacts. The pair
 * itself stays cached, so it can collide again later.
 */
#include "platform/physics/bullet/LayerDispatcher.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/PhysicsRecords.h"

namespace engine {

namespace {

/// The layer a collision object collides as; -1 for an object the simulation did not make.
int LayerOf(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    switch (object->getUserIndex()) {
        // Read live from the object rather than from the record's stored layer, which may lag
        // behind.
        case kBodyObject: return static_cast<const BodyRecord*>(object->getUserPointer())->rigidbody->gameObject().layer;
        case kShapeObject: return static_cast<const ShapeRecord*>(object->getUserPointer())->collider->gameObject().layer;
        case kGroupObject: return static_cast<const CarriedGroup*>(object->getUserPointer())->layer;
        default: return -1;
    }
}

}  // namespace

LayerDispatcher::LayerDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    setNearCallback(&LayerDispatcher::NearCallback);
}

void LayerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                   const btDispatcherInfo& info) {
    // The cast holds because the callback is private and installed only by this class's
    // constructor.
    const auto& self = static_cast<const LayerDispatcher&>(dispatcher);
    if (self.matrix.Collides(LayerOf(pair.m_pProxy0), LayerOf(pair.m_pProxy1))) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // Freeing the pair's algorithm releases its manifold: no contact point outlives the change.
    if (pair.m_algorithm) {
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        // Null makes the default callback create a new algorithm should the layers collide again.
        pair.m_algorithm = nullptr;
    }
}

}  // namespace engine
