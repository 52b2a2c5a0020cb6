/*
 * Flattens lists of renderers into one instance array, plus batches that each name a mesh and a
 * contiguous slice of that array. AddGrouped gathers by mesh to need few batches, while AddInOrder
 * keeps the given order and merges only neighbours. Both append to the same two arrays and return
 * the range of batches they added, so ranges from several calls hold side by side until Clear.
 */
#include "app/render/InstanceBatches.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "app/render/GlmConvert.h"
#include "platform/render/Renderer.h"

namespace app {

std::size_t MeshIndex(const engine::Renderer& renderer, std::size_t meshCount) {
    auto index = static_cast<std::size_t>(renderer.mesh);
    return index < meshCount ? index : 0;
}

void InstanceBatches::Clear() {
    instances_.clear();
    batches_.clear();
}

bool InstanceBatches::Append(const engine::Renderer& renderer) {
    glm::mat4 model = ModelMatrix(renderer.transform());
    // The inverse transpose below divides by this determinant, so a scale such as (2, 3, 0), whose
    // determinant is 0, has to leave before it.
    if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) return false;  // scaled flat to nothing
    const engine::Material& material = renderer.material();
    instances_.push_back({model, glm::inverseTranspose(glm::mat3(model)), ToGlm(material.color), material.gloss});
    return true;
}

BatchRange InstanceBatches::AddGrouped(const std::vector<const engine::Renderer*>& renderers, std::size_t meshCount) {
    const std::size_t begin = batches_.size();
    byMesh_.resize(meshCount);
    // The lists still hold the previous call's pointers; clearing drops those but keeps the
    // memory.
    for (auto& list : byMesh_) list.clear();
    for (const engine::Renderer* renderer : renderers) byMesh_[MeshIndex(*renderer, meshCount)].push_back(renderer);
    for (std::size_t mesh = 0; mesh < meshCount; ++mesh) {
        // The start is noted before appending, and dropped renderers are not counted, so first and
        // count describe exactly the slice that was added.
        InstanceBatch batch{mesh, instances_.size(), 0};
        for (const engine::Renderer* renderer : byMesh_[mesh]) batch.count += Append(*renderer) ? 1 : 0;
        if (batch.count > 0) batches_.push_back(batch);
    }
    return {begin, batches_.size()};
}

BatchRange InstanceBatches::AddInOrder(const std::vector<const engine::Renderer*>& renderers, std::size_t meshCount) {
    const std::size_t begin = batches_.size();
    // From an empty store, meshes 0, 0, 2, 0 give the batches {0, 0, 2}, {2, 2, 1} and {0, 3, 1}.
    // A dropped renderer does not end a run.
    for (const engine::Renderer* renderer : renderers) {
        std::size_t mesh = MeshIndex(*renderer, meshCount);
        if (!Append(*renderer)) continue;
        // Only a batch of this call grows: the instances are contiguous in it.
        if (batches_.size() > begin && batches_.back().mesh == mesh)
            ++batches_.back().count;
        else
            batches_.push_back({mesh, instances_.size() - 1, 1});
    }
    return {begin, batches_.size()};
}

}  // namespace app
