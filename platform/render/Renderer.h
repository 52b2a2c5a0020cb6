// Renderer: what the front end draws for an object: a primitive mesh in the object's pose and scale,
// coloured by its materials. Hide it with set_enabled(false); swap looks by changing materials.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"

namespace engine {

/// Unit primitives, centred on the object's origin (before its Transform scale):
/// Box 1 x 1 x 1; Sphere diameter 1; Cylinder and Capsule diameter 1, height 2 along y;
/// Plane 10 x 10 in x-z facing up (+y); Quad 1 x 1 in x-y facing back (-z, toward a default camera);
/// Wedge: a 1 x 1 x 1 box whose bottom face narrows to an edge along x (a blade's edge, a shard);
/// RingPiece: a twelfth of a ring (30 degrees about y, centred on +x) from radius 0.3 to 0.5, 1 high.
enum class PrimitiveMesh { Box, Sphere, Cylinder, Capsule, Plane, Quad, Wedge, RingPiece };

struct Material {
    std::string name;
    Color color = Color::white();
    /// 0 for a matt surface; up to 1 for a polished one (glass, marbles), which shows the light's
    /// highlight, sharper the higher it is.
    float gloss = 0;

    bool operator==(const Material&) const = default;
};

class Renderer : public Component {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    /// The front end draws the mesh with the first; the others are kept for game code to read or swap in.
    std::vector<Material> materials{Material{"Default", Color::white()}};

    /// The first material; a renderer whose list was emptied gets a default one back.
    Material& material();
    const Material& material() const;
    /// Makes `m` the first material, keeping any others.
    void set_material(Material m);

    /// The renderers to draw now (enabled, on active objects, not being destroyed), in the order
    /// they were created: what the front end reads each frame instead of walking the scene.
    static ComponentRegistry<Renderer>& All() { return ComponentRegistry<Renderer>::Current(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
