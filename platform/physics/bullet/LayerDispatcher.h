// LayerDispatcher: Bullet's collision dispatcher, with contacts only between layers that collide.
//
// The layer of a collision object is that of the Rigidbody's object for a body (all its solid
// shapes with it) and that of the collider's object for a static shape or a trigger. The matrix is
// read for every overlapping pair in every step, so a change takes effect at the next step both
// ways; a pair that stops colliding drops its contact points at once.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/LayerCollisionMatrix.h"

namespace engine {

class LayerDispatcher final : public btCollisionDispatcher {
public:
    explicit LayerDispatcher(btCollisionConfiguration* configuration);

    LayerCollisionMatrix matrix;

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
};

}  // namespace engine
