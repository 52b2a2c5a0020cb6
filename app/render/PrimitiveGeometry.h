// PrimitiveGeometry: the triangles of the engine's primitive meshes, in the sizes a mainstream
// engine gives them (box 1 x 1 x 1, sphere diameter 1, cylinder and capsule 2 high and 1 across,
// plane 10 x 10 facing up, quad 1 x 1 facing -z), and the game's own wedge and ring piece, centred
// on the origin.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace app {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

MeshData BoxGeometry();
MeshData SphereGeometry();
MeshData CylinderGeometry();
MeshData CapsuleGeometry();
MeshData PlaneGeometry();
MeshData QuadGeometry();
MeshData WedgeGeometry();
MeshData RingPieceGeometry();

}  // namespace app
