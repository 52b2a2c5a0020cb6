#include "platform/physics/bullet/DynamicsWorld.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {

namespace {
// Bullet's third user index, free for this world: 1 while a sleeping body's prediction stands.
constexpr int kPredictedAtRest = 1;
}  // namespace

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        const bool asleep = body->getActivationState() == ISLAND_SLEEPING;
        if (asleep && body->getUserIndex3() == kPredictedAtRest) continue;  // at rest where it was predicted
        // As Bullet's own: velocities are integrated later, in the solver.
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        body->setUserIndex3(asleep ? kPredictedAtRest : 0);
    }
}

}  // namespace engine
