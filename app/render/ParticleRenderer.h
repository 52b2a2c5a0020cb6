// ParticleRenderer: draws the particles of the scene's effects as round, soft points that face the
// camera, sized in world units and hidden behind solid meshes.
#pragma once

#include "app/render/Gl.h"

#include <vector>

#include <glm/mat4x4.hpp>

#include "app/render/Shader.h"
#include "app/render/VertexArray.h"
#include "platform/fx/ParticleSystem.h"

namespace app {

class ParticleRenderer {
public:
    ParticleRenderer();

    /// Draws the live particles of `systems` into the current viewport (`viewportHeightPx` high),
    /// depth-tested against what is drawn there.
    void Draw(const std::vector<const engine::ParticleSystem*>& systems, const glm::mat4& viewProjection,
              float projectionYScale, int viewportHeightPx);

private:
    struct PointVertex {
        float position[3];
        float color[4];
        float size;
    };

    Shader shader_;
    VertexArray points_;
    GLint viewProjection_, pixelsPerUnit_;
    // Reused each frame.
    std::vector<engine::Particle> particles_;
    std::vector<PointVertex> vertices_;
};

}  // namespace app
