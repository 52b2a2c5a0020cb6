#include "app/render/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace app {

ShadowMap::ShadowMap() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // 24-bit depth: WebGL2 samples it with a comparison as OpenGL does.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSizePx, kSizePx, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering with a comparison blends the four nearest texels' verdicts: soft edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        throw std::runtime_error("the shadow map's depth framebuffer is incomplete");
    }
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::Fit(const glm::mat4& cameraViewProjection, float reachUnits, glm::vec3 toLight) {
    // The view's corners on the near plane and at `reachUnits` along each corner's ray.
    const glm::mat4 clipToWorld = glm::inverse(cameraViewProjection);
    glm::vec3 corners[8];
    int n = 0;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            glm::vec4 nearPoint = clipToWorld * glm::vec4(x, y, -1, 1), farPoint = clipToWorld * glm::vec4(x, y, 1, 1);
            glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w, to = glm::vec3(farPoint) / farPoint.w;
            glm::vec3 along = to - from;
            float length = glm::length(along);
            corners[n++] = from;
            corners[n++] = from + along * std::min(1.0f, reachUnits / std::max(length, 1e-6f));
        }
    glm::vec3 centre(0);
    for (const glm::vec3& c : corners) centre += c / 8.0f;
    float radius = 0;
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    // Rounded up, so that the square's size (and the texel's) changes only when the view does.
    radius = std::max(std::ceil(radius * 16) / 16, 1e-3f);

    // The sun's view turns with the sun only; the square moves across it in whole texels, so a
    // moving camera slides the shadows' texels along without shimmering.
    glm::vec3 up = std::abs(toLight.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAt(glm::vec3(0), -toLight, up);
    texelUnits_ = 2 * radius / kSizePx;
    glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1));
    glm::vec2 square = glm::floor(glm::vec2(c) / texelUnits_) * texelUnits_;
    float depth = -c.z;
    // Casters up to three radii toward the sun from the centre throw shadows into the sphere.
    glm::mat4 projection = glm::ortho(square.x - radius, square.x + radius, square.y - radius, square.y + radius,
                                      depth - 3 * radius, depth + radius);
    lightViewProjection_ = projection * lightView;
}

void ShadowMap::BeginCasters() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSizePx, kSizePx);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);  // the clear writes only where depth writes are on
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace app
