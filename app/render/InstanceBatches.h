// InstanceBatches: a frame's renderers as per-instance data (model and normal matrices, colour,
// gloss) grouped into runs of one mesh, each run drawn by one instanced call.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Renderer;
}  // namespace engine

namespace app {

/// What the shaders read per instance, laid out as their attributes.
struct InstanceData {
    glm::mat4 model;
    glm::mat3 normalMatrix;  // inverse transpose of the model's 3 x 3
    glm::vec4 color;
    float gloss;
};

struct InstanceBatch {
    std::size_t mesh;   // engine::PrimitiveMesh as an index
    std::size_t first;  // into instances()
    std::size_t count;
};

/// Batches [begin, end) of InstanceBatches::batches().
struct BatchRange {
    std::size_t begin = 0, end = 0;
};

class InstanceBatches {
public:
    /// Solid renderers: one batch per mesh, instances in the list's order within it.
    BatchRange AddGrouped(const std::vector<const engine::Renderer*>& renderers, std::size_t meshCount);
    /// See-through renderers, drawn in the list's order (back to front): a batch per run of one mesh.
    BatchRange AddInOrder(const std::vector<const engine::Renderer*>& renderers, std::size_t meshCount);
    void Clear();

    const std::vector<InstanceData>& instances() const { return instances_; }
    const std::vector<InstanceBatch>& batches() const { return batches_; }

private:
    /// Appends the renderer's instance unless its scale leaves nothing to draw.
    bool Append(const engine::Renderer& renderer);

    std::vector<InstanceData> instances_;
    std::vector<InstanceBatch> batches_;
    std::vector<std::vector<const engine::Renderer*>> byMesh_;  // reused each frame
};

/// The mesh index a renderer draws with: meshes beyond what the renderer knows draw as a box.
std::size_t MeshIndex(const engine::Renderer& renderer, std::size_t meshCount);

}  // namespace app
