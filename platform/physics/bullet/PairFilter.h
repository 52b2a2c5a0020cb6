// PairFilter: decides which pairs of collision objects the simulation tests against each other.
//
// Solid pairs need a dynamic body on one side; a pair with a trigger needs a body (dynamic or
// kinematic) on one side. Shapes of one body never pair with each other, nor do two static shapes,
// nor two objects whose layers the matrix keeps apart. Bullet asks only when two objects' bounds
// start to overlap, so the simulation refreshes an object's pairs when its layer changes and all
// pairs when the matrix does.
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "platform/physics/LayerCollisionMatrix.h"

namespace engine {

class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const LayerCollisionMatrix& matrix_;
};

}  // namespace engine
