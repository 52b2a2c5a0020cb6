// SceneRenderer: draws every enabled Renderer of the scene as its primitive mesh, in its
// material's colour, lit by one directional light from above; then the particle effects.
#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/render/MeshBuffer.h"
#include "app/render/ParticleRenderer.h"
#include "app/render/SceneDrawList.h"
#include "app/render/Shader.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace app {

class SceneRenderer {
public:
    SceneRenderer();

    /// Draws into the current viewport (`viewportHeightPx` high), whose depth buffer is clear.
    void Draw(const glm::mat4& projection, const glm::mat4& view, glm::vec3 cameraPosition, int viewportHeightPx);

private:
    const MeshBuffer& MeshFor(const engine::Renderer& renderer) const;

    Shader shader_;
    std::vector<std::unique_ptr<MeshBuffer>> meshes_;  // by engine::PrimitiveMesh
    ParticleRenderer particles_;
    SceneDrawList drawList_;
};

}  // namespace app
