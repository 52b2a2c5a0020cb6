/*
 * Copies the live particles of the given systems into one vertex buffer and draws them in one call
 * as GL points, which the vertex shader sizes by depth and the fragment shader cuts into soft
 * discs. With no particles, Draw returns before it touches any GL state; otherwise it leaves depth
 * testing off and blending on.
 */
#include "app/render/ParticleRenderer.h"

#include <cstddef>

namespace app {

namespace {

// The size shrinks with clip-space w, which is the depth in a perspective view: at 1000 pixels per
// unit, a size of 0.1 at depth 10 gives 10 pixels. The clamps prevent a division by zero and keep
// distant particles at one pixel.
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uViewProjection;
uniform float uPixelsPerUnitAtDepth1;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    gl_PointSize = max(aSize * uPixelsPerUnitAtDepth1 / max(gl_Position.w, 0.001), 1.0);
    vColor = aColor;
}
)";

// Alpha is full up to half the radius, then fades: at r = 0.75 half of it is left.
const char* kFragmentShader = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(gl_PointCoord * 2.0 - 1.0);
    if (r > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.5, 1.0, r)));
}
)";

}  // namespace

// The attributes follow the shader's locations 0, 1 and 2.
ParticleRenderer::ParticleRenderer()
    : shader_(kVertexShader, kFragmentShader),
      points_(sizeof(PointVertex),
              {{3, offsetof(PointVertex, position)}, {4, offsetof(PointVertex, color)}, {1, offsetof(PointVertex, size)}},
              GL_STREAM_DRAW),
      viewProjection_(shader_.Uniform("uViewProjection")),
      pixelsPerUnit_(shader_.Uniform("uPixelsPerUnitAtDepth1")) {}

void ParticleRenderer::Draw(const std::vector<const engine::ParticleSystem*>& systems,
                            const glm::mat4& viewProjection, float projectionYScale, int viewportHeightPx) {
    particles_.clear();
    for (const engine::ParticleSystem* system : systems) system->GetParticles(particles_);
    if (particles_.empty()) return;
    vertices_.clear();
    for (const engine::Particle& p : particles_)
        vertices_.push_back({{p.position.x, p.position.y, p.position.z}, {p.color.r, p.color.g, p.color.b, p.color.a}, p.size});
    points_.Upload(vertices_.data(), vertices_.size());

    shader_.Use();
    shader_.Set(viewProjection_, viewProjection);
    // A world unit at depth 1 spans this many pixels: half the viewport's height times the
    // projection's y scale.
    shader_.Set(pixelsPerUnit_, 0.5f * static_cast<float>(viewportHeightPx) * projectionYScale);
    EnableShaderPointSize();
    glEnable(GL_DEPTH_TEST);
    // Particles are not sorted, so they must not write depth, or a near one's faint rim would hide
    // those behind it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    points_.Draw(GL_POINTS, vertices_.size());
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace app
