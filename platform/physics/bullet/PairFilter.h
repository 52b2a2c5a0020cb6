// PairFilter: decides which pairs of collision objects the simulation tests against each other.
//
// Solid pairs need a dynamic body on one side; a pair with a trigger needs a body (dynamic or
// kinematic) on one side. Shapes of one body never pair with each other, nor do two static shapes.
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine
