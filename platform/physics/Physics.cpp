#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::Physics {

namespace {
PhysicsWorld& World() { return Engine::Current().GetSystem<PhysicsWorld>(); }
}  // namespace

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return World().Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return World().Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layerMask) {
    return World().OverlapSphere(center, radius, layerMask);
}

Vector3 gravity() { return World().gravity(); }
void set_gravity(Vector3 value) { World().set_gravity(value); }

}  // namespace engine::Physics
