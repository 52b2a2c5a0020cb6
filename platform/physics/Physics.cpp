/*
 * Free functions that pass each query or setting on to the physics world of the current engine and
 * keep no state of their own.
 */
#include "platform/physics/Physics.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::Physics {

namespace {
// Looked up anew on every call, so a query goes to whichever engine is current at that moment.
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

int OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results, LayerMask layerMask) {
    World().OverlapSphere(center, radius, layerMask, results);
    // The list was cleared before the query, so its size counts this query's shapes alone.
    return static_cast<int>(results.size());
}

void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Ignore returns false only for a layer out of range, and has then changed nothing.
    if (!World().layerCollisions().Ignore(layer1, layer2, ignore))
        Debug::LogError(fmt::format("IgnoreLayerCollision: layers must be between 0 and 31, got {} and {}", layer1, layer2));
}

// A layer out of range gives false, because Collides answers true for it.
bool GetIgnoreLayerCollision(int layer1, int layer2) { return !World().layerCollisions().Collides(layer1, layer2); }

Vector3 gravity() { return World().gravity(); }
void set_gravity(Vector3 value) { World().set_gravity(value); }

}  // namespace engine::Physics
