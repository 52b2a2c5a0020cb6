// SceneRenderer: draws every enabled Renderer of the scene as its primitive mesh in its
// material's colour under the sun: soft shadows from a shadow map, a highlight on glossy
// materials, distance fog toward the sky's haze; the sky behind, see-through objects back to front
// over the solid ones, then the particle effects. Renderers of one mesh are drawn by one instanced
// call.
#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "app/render/Gl.h"
#include "app/render/InstanceBatches.h"
#include "app/render/MeshBuffer.h"
#include "app/render/ParticleRenderer.h"
#include "app/render/SceneDrawList.h"
#include "app/render/Shader.h"
#include "app/render/ShadowMap.h"
#include "app/render/SkyBackdrop.h"

namespace app {

/// Where and how the scene is seen this frame.
struct SceneView {
    glm::mat4 projection{1}, view{1};
    glm::vec3 cameraPosition{0};
    glm::vec3 skyColor{0};  // overhead: the camera's background
    GLuint framebuffer = 0;
    bool shadows = true;  // without, the sun's map stays clear and everything is lit
    int x = 0, y = 0, width = 1, height = 1;  // the viewport, rows from the bottom
};

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws into the view's framebuffer and viewport, whose depth buffer is clear; leaves them bound.
    void Draw(const SceneView& view);

private:
    void UploadInstances();
    void DrawBatches(BatchRange range) const;

    Shader lit_, depth_;
    std::vector<std::unique_ptr<MeshBuffer>> meshes_;  // by engine::PrimitiveMesh
    ShadowMap shadows_;
    SkyBackdrop sky_;
    ParticleRenderer particles_;
    SceneDrawList drawList_;
    InstanceBatches batches_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    // Uniform locations.
    GLint viewProjection_, lightViewProjection_, toLight_, toHighlight_, cameraPosition_, haze_, fog_, shadowTexel_, normalOffset_,
        shadowMap_, depthLightViewProjection_;
};

}  // namespace app
