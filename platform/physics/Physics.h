// Physics: the static face over the current engine's physics world (queries and gravity).
//
// Queries see triggers, never see disabled shapes or inactive objects, and see transforms moved by
// code since the last step.
#pragma once

#include <limits>
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/core/Ray.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The nearest shape on `layerMask` that the ray from `origin` meets within `maxDistance` world units.
/// A ray that starts inside a shape does not hit that shape.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
             LayerMask layerMask = LayerMask::Everything());
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, LayerMask layerMask = LayerMask::Everything());
/// Every shape on `layerMask` that overlaps or touches the sphere, each once.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layerMask = LayerMask::Everything());
/// The same into `results` (cleared first; its storage is reused, so a query every frame allocates
/// nothing once the list has grown); returns how many.
int OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results,
                  LayerMask layerMask = LayerMask::Everything());

/// Makes shapes on the two layers pass through each other (no contacts, no trigger overlaps), or
/// collide again; it takes effect at the next step. Layers outside [0, 31] are refused with an
/// error. The setting lives as long as the engine, across scene loads; every pair starts colliding.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);

/// World units per second squared; (0, -9.81, 0) in a fresh engine.
Vector3 gravity();
void set_gravity(Vector3 value);

}  // namespace Physics
}  // namespace engine
