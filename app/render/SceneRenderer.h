// SceneRenderer: draws every enabled Renderer of the scene as its primitive mesh, in its
// material's colour, lit by one directional light from above.
#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/render/MeshBuffer.h"
#include "app/render/Shader.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace app {

class SceneRenderer {
public:
    SceneRenderer();

    /// Draws into the current viewport, whose depth buffer is clear.
    void Draw(const engine::Engine& engine, const glm::mat4& viewProjection, glm::vec3 cameraPosition);

private:
    const MeshBuffer& MeshFor(const engine::Renderer& renderer) const;

    Shader shader_;
    std::vector<std::unique_ptr<MeshBuffer>> meshes_;  // by engine::PrimitiveMesh
    std::vector<const engine::Renderer*> opaque_, transparent_;  // reused each frame
};

}  // namespace app
