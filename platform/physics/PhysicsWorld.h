// PhysicsWorld: the engine service that steps the physics in every fixed step and answers queries.
//
// One fixed step: carry code-moved transforms and changed fields into the simulation, simulate
// 0.02 s, write the poses of dynamic bodies back, then deliver trigger and collision callbacks.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Vector3.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class BulletSimulation;
class Collider;

class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float stepSec) override;

    Vector3 gravity() const;
    void set_gravity(Vector3 value);

    /// Which layers make contacts with which; it lives as long as the engine, across scene loads.
    LayerCollisionMatrix& layerCollisions();

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layerMask);
    /// Into `results`, cleared first.
    void OverlapSphere(Vector3 center, float radius, LayerMask layerMask, std::vector<Collider*>& results);

    /// The Bullet side, for the physics components.
    BulletSimulation& simulation() { return *simulation_; }

private:
    std::unique_ptr<BulletSimulation> simulation_;
};

}  // namespace engine
