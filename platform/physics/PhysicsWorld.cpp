/*
 * Forwards stepping, gravity, layer rules and queries to the one BulletSimulation it owns, which
 * lives exactly as long as the world.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/bullet/BulletSimulation.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<BulletSimulation>()) {}
// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// BulletSimulation, which the header only declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float stepSec) { simulation_->Step(stepSec); }

Vector3 PhysicsWorld::gravity() const { return simulation_->gravity(); }
void PhysicsWorld::set_gravity(Vector3 value) { simulation_->set_gravity(value); }

LayerCollisionMatrix& PhysicsWorld::layerCollisions() { return simulation_->layerCollisions(); }

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return simulation_->Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask layerMask) {
    // Each call fills a fresh vector; the overload below lets a frequent caller keep its own.
    std::vector<Collider*> found;
    simulation_->OverlapSphere(center, radius, layerMask, found);
    return found;
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask layerMask, std::vector<Collider*>& results) {
    simulation_->OverlapSphere(center, radius, layerMask, results);
}

}  // namespace engine
