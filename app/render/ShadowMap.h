// ShadowMap: the depth of the scene seen from the sun, a square texture that the lit shader
// compares against to know what lies in shadow; covers the part of the camera's view near enough
// to show a shadow.
#pragma once

#include "app/render/Gl.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace app {

class ShadowMap {
public:
    static constexpr int kSizePx = 2048;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Aims the sun's view (light travelling against `toLight`) at the camera's view up to
    /// `reachUnits` from the camera: a sphere around that part of the view, its centre moved in
    /// whole texels so that shadows stand still while the camera moves.
    void Fit(const glm::mat4& cameraViewProjection, float reachUnits, glm::vec3 toLight);
    /// World to the texture's [0, 1] square and depth range (OpenGL clip space before the halving).
    const glm::mat4& lightViewProjection() const { return lightViewProjection_; }
    /// World units a texel spans.
    float texelUnits() const { return texelUnits_; }

    /// Binds the map's framebuffer and viewport and clears its depth, to draw casters into.
    void BeginCasters() const;
    /// Binds the depth texture to texture `unit`, for a shadow sampler.
    void BindTexture(GLenum unit) const;

private:
    GLuint texture_ = 0, framebuffer_ = 0;
    glm::mat4 lightViewProjection_{1};
    float texelUnits_ = 0;
};

}  // namespace app
