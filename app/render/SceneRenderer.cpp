#include "app/render/SceneRenderer.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "app/render/DrawCallCounter.h"
#include "platform/render/Renderer.h"

namespace app {

namespace {

// Both vertex shaders' inputs. Per vertex: position and normal; per instance (MeshBuffer): the
// model and normal matrices, colour, gloss.
const std::string kMeshInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
layout(location = 10) in float aGloss;
)";

const std::string kLitVertexShader = kMeshInputs + R"(
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out float vGloss;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vColor = aColor;
    vGloss = aGloss;
    gl_Position = uViewProjection * world;
}
)";

// Sun (Lambert, shadowed) over a sky-to-ground ambient; faces seen from behind are lit as their
// front. Glossy surfaces add the bright sky's highlight and, at grazing angles, the haze's sheen,
// which also make glass less see-through there. Fog fades distance into the horizon's haze.
const char* kLitFragmentShader = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in float vGloss;
uniform vec3 uToLight;
uniform vec3 uToHighlight;
uniform vec3 uCameraPosition;
uniform vec3 uHaze;
uniform vec2 uFog;
uniform mat4 uLightViewProjection;
uniform float uShadowTexel;
uniform float uNormalOffset;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

// The share of the sun that reaches this point: four filtered comparisons around it.
float Sunlit(vec3 n) {
    vec3 p = (uLightViewProjection * vec4(vWorldPosition + n * uNormalOffset, 1.0)).xyz * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 corner = vec2(float(i / 2), float(i % 2)) * 2.0 - 1.0;
        lit += texture(uShadowMap, vec3(p.xy + corner * uShadowTexel, p.z));
    }
    return lit / 4.0;
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 toCamera = uCameraPosition - vWorldPosition;
    float distance = length(toCamera);
    vec3 v = toCamera / max(distance, 1e-6);
    if (dot(n, v) < 0.0) n = -n;
    float facing = dot(n, uToLight);
    float sunlit = facing > 0.0 ? Sunlit(n) : 0.0;
    float ambient = mix(0.35, 0.55, n.y * 0.5 + 0.5);
    vec3 color = vColor.rgb * (ambient + 0.6 * facing * sunlit);
    float alpha = vColor.a;
    if (vGloss > 0.0) {
        vec3 halfway = normalize(uToHighlight + v);
        float highlight = 0.6 * pow(max(dot(n, halfway), 0.0), mix(16.0, 140.0, vGloss)) * vGloss;
        float sheen = pow(1.0 - max(dot(n, v), 0.0), 3.0) * vGloss;
        color += vec3(highlight) + uHaze * sheen * 0.45;
        alpha = clamp(alpha + highlight + sheen * 0.4, 0.0, 1.0);
    }
    float fog = 0.6 * smoothstep(uFog.x, uFog.y, distance);
    fragColor = vec4(mix(color, uHaze, fog), alpha);
}
)";

// The shadow pass: depth only, from the sun.
const std::string kDepthVertexShader = kMeshInputs + R"(
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

const char* kDepthFragmentShader = R"(
void main() {}
)";

// The sun's direction: from above, behind the viewer's left shoulder.
const glm::vec3 kToLight = glm::normalize(glm::vec3(-0.3f, 0.8f, -0.5f));
// The bright patch of sky that glossy things mirror: high ahead of the viewer (every level looks
// along +z), so that flat glass seen from above shows it too.
const glm::vec3 kToHighlight = glm::normalize(glm::vec3(0.25f, 0.6f, 0.75f));

/// How far from the camera shadows are drawn (nearer when the camera's far plane is): the scenes'
/// playing fields fit within it. Fog begins halfway and thickens to its most at four times it.
constexpr float kShadowReachUnits = 60;

/// The far plane's distance of an OpenGL perspective projection.
float FarPlane(const glm::mat4& projection) { return projection[3][2] / (projection[2][2] + 1); }

constexpr GLint kShadowTextureUnit = 1;

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_(kLitVertexShader.c_str(), kLitFragmentShader),
      depth_(kDepthVertexShader.c_str(), kDepthFragmentShader),
      viewProjection_(lit_.Uniform("uViewProjection")),
      lightViewProjection_(lit_.Uniform("uLightViewProjection")),
      toLight_(lit_.Uniform("uToLight")),
      toHighlight_(lit_.Uniform("uToHighlight")),
      cameraPosition_(lit_.Uniform("uCameraPosition")),
      haze_(lit_.Uniform("uHaze")),
      fog_(lit_.Uniform("uFog")),
      shadowTexel_(lit_.Uniform("uShadowTexel")),
      normalOffset_(lit_.Uniform("uNormalOffset")),
      shadowMap_(lit_.Uniform("uShadowMap")),
      depthLightViewProjection_(depth_.Uniform("uLightViewProjection")) {
    // In the order of engine::PrimitiveMesh.
    for (MeshData (*build)() : {BoxGeometry, SphereGeometry, CylinderGeometry, CapsuleGeometry, PlaneGeometry,
                                QuadGeometry, WedgeGeometry, RingPieceGeometry})
        meshes_.push_back(std::make_unique<MeshBuffer>(build()));
    glGenBuffers(1, &instanceBuffer_);
}

SceneRenderer::~SceneRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

void SceneRenderer::UploadInstances() {
    const std::vector<InstanceData>& instances = batches_.instances();
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each frame, so the driver need not wait for last frame's draws to finish with it.
    instanceCapacity_ = std::max(instanceCapacity_, instances.size());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(InstanceData)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                    instances.data());
}

void SceneRenderer::DrawBatches(BatchRange range) const {
    for (std::size_t b = range.begin; b < range.end; ++b) {
        const InstanceBatch& batch = batches_.batches()[b];
        meshes_[batch.mesh]->DrawInstances(instanceBuffer_, batch.first, batch.count);
    }
}

void SceneRenderer::Draw(const SceneView& view) {
    const glm::mat4 viewProjection = view.projection * view.view;
    const glm::vec3 forward = -glm::vec3(view.view[0][2], view.view[1][2], view.view[2][2]);
    const float reach = std::min(FarPlane(view.projection), kShadowReachUnits);
    const glm::vec3 haze = SkyBackdrop::HazeColor(view.skyColor);

    drawList_.Collect();
    drawList_.SortSeeThroughBackToFront({view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z});
    batches_.Clear();
    const BatchRange solid = batches_.AddGrouped(drawList_.opaque(), meshes_.size());
    const BatchRange seeThrough = batches_.AddInOrder(drawList_.transparent(), meshes_.size());
    UploadInstances();

    // The sun's depth of the solid objects.
    shadows_.Fit(viewProjection, reach, kToLight);
    shadows_.BeginCasters();
    depth_.Use();
    depth_.Set(depthLightViewProjection_, shadows_.lightViewProjection());
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);  // a surface does not shadow itself
    if (view.shadows) DrawBatches(solid);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
    glViewport(view.x, view.y, view.width, view.height);
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    sky_.Draw(viewProjection, view.cameraPosition, forward, view.skyColor);

    lit_.Use();
    lit_.Set(viewProjection_, viewProjection);
    lit_.Set(lightViewProjection_, shadows_.lightViewProjection());
    lit_.Set(toLight_, kToLight);
    lit_.Set(toHighlight_, kToHighlight);
    lit_.Set(cameraPosition_, view.cameraPosition);
    lit_.Set(haze_, haze);
    lit_.Set(fog_, glm::vec2(reach * 0.5f, reach * 4.0f));
    lit_.Set(shadowTexel_, 1.0f / ShadowMap::kSizePx);
    lit_.Set(normalOffset_, shadows_.texelUnits() * 1.5f);
    lit_.Set(shadowMap_, kShadowTextureUnit);
    shadows_.BindTexture(GL_TEXTURE0 + kShadowTextureUnit);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    DrawBatches(solid);
    // See-through materials after the solid ones, farthest first, blended over what is behind.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(seeThrough);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);

    particles_.Draw(drawList_.effects(), viewProjection, view.projection[1][1], view.height);
}

}  // namespace app
