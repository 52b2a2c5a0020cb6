// DynamicsWorld: Bullet's discrete dynamics world, but a body asleep is not predicted again and again.
//
// Before each step Bullet damps and predicts the motion of every dynamic body, asleep or not; a
// sleeping body is at rest, so its prediction is the same in every step it sleeps. This world makes
// it once, in the first step of a sleep, and keeps it: the simulation is the same bit for bit.
#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
};

}  // namespace engine
