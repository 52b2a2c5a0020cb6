// ParticleRenderer: draws the particles of the scene's effects as round, soft points that face the
// camera, sized in world units and hidden behind solid meshes.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include <glm/mat4x4.hpp>

#include "app/render/Shader.h"
#include "platform/audio/ParticleSystem.h"

namespace app {

class ParticleRenderer {
public:
    ParticleRenderer();
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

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
    GLuint vertexArray_ = 0, vertices_ = 0;
    size_t capacity_ = 0;  // vertices the buffer holds
    std::vector<engine::Particle> particles_;  // reused each frame
    std::vector<PointVertex> points_;
};

}  // namespace app
