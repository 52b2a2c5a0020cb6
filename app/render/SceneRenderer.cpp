#include "app/render/SceneRenderer.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/GlmConvert.h"
#include "platform/render/Renderer.h"

namespace app {

namespace {

const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Lambert light with a sky-to-ground ambient; faces seen from behind are lit as their front.
const char* kFragmentShader = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (dot(n, uCameraPosition - vWorldPosition) < 0.0) n = -n;
    float diffuse = max(dot(n, uToLight), 0.0);
    float ambient = mix(0.35, 0.55, n.y * 0.5 + 0.5);
    fragColor = vec4(uColor.rgb * (ambient + 0.6 * diffuse), uColor.a);
}
)";

// The light's direction: from above, behind the viewer's left shoulder.
const glm::vec3 kToLight = glm::normalize(glm::vec3(-0.3f, 0.8f, -0.5f));

}  // namespace

SceneRenderer::SceneRenderer() : shader_(kVertexShader, kFragmentShader) {
    // In the order of engine::PrimitiveMesh.
    for (MeshData (*build)() : {BoxGeometry, SphereGeometry, CylinderGeometry, CapsuleGeometry, PlaneGeometry,
                                QuadGeometry, WedgeGeometry, RingPieceGeometry})
        meshes_.push_back(std::make_unique<MeshBuffer>(build()));
}

const MeshBuffer& SceneRenderer::MeshFor(const engine::Renderer& renderer) const {
    auto index = static_cast<size_t>(renderer.mesh);
    return *meshes_[index < meshes_.size() ? index : 0];
}

void SceneRenderer::Draw(const glm::mat4& projection, const glm::mat4& view, glm::vec3 cameraPosition,
                         int viewportHeightPx) {
    drawList_.Collect();
    glm::mat4 viewProjection = projection * view;

    shader_.Use();
    glUniformMatrix4fv(shader_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(shader_.Uniform("uToLight"), 1, glm::value_ptr(kToLight));
    glUniform3fv(shader_.Uniform("uCameraPosition"), 1, glm::value_ptr(cameraPosition));
    GLint model = shader_.Uniform("uModel"), normalMatrix = shader_.Uniform("uNormalMatrix"),
          color = shader_.Uniform("uColor");
    auto drawAll = [&](const std::vector<const engine::Renderer*>& list) {
        for (const engine::Renderer* renderer : list) {
            glm::mat4 m = ModelMatrix(renderer->transform());
            if (std::abs(glm::determinant(glm::mat3(m))) < 1e-12f) continue;  // scaled flat to nothing
            glm::mat3 n = glm::inverseTranspose(glm::mat3(m));
            glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(m));
            glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(n));
            glUniform4fv(color, 1, glm::value_ptr(ToGlm(renderer->material().color)));
            MeshFor(*renderer).Draw();
        }
    };
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    drawAll(drawList_.opaque());
    // See-through materials after the solid ones, blended over them.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawAll(drawList_.transparent());
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);

    particles_.Draw(drawList_.effects(), viewProjection, projection[1][1], viewportHeightPx);
}

}  // namespace app
