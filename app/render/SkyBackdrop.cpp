#include "app/render/SkyBackdrop.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/DrawCallCounter.h"
#include "app/render/Gl.h"

namespace app {

namespace {

// One triangle covering the view, from the vertex index alone.
const char* kVertexShader = R"(
out float vScreenY;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vScreenY = p.y;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Screen rows from the horizon's (uHorizonY, in clip units) to the top edge blend haze into the
// overhead colour; most of the change comes near the horizon.
const char* kFragmentShader = R"(
in float vScreenY;
uniform float uHorizonY;
uniform vec3 uOverhead;
uniform vec3 uHaze;
out vec4 fragColor;
void main() {
    float t = clamp((vScreenY - uHorizonY) / max(1.0 - uHorizonY, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(uHaze, uOverhead, sqrt(t)), 1.0);
}
)";

}  // namespace

SkyBackdrop::SkyBackdrop()
    : shader_(kVertexShader, kFragmentShader),
      horizon_(shader_.Uniform("uHorizonY")),
      overhead_(shader_.Uniform("uOverhead")),
      haze_(shader_.Uniform("uHaze")) {
    glGenVertexArrays(1, &emptyArray_);
}

SkyBackdrop::~SkyBackdrop() { glDeleteVertexArrays(1, &emptyArray_); }

glm::vec3 SkyBackdrop::HazeColor(glm::vec3 overhead) {
    // A bright day's sky pales toward white at the horizon; a night's barely lightens.
    float luminance = glm::dot(overhead, glm::vec3(0.2126f, 0.7152f, 0.0722f));
    return glm::mix(overhead, glm::vec3(0.92f, 0.94f, 0.96f), 0.55f * luminance);
}

void SkyBackdrop::Draw(const glm::mat4& viewProjection, glm::vec3 cameraPosition, glm::vec3 cameraForward,
                       glm::vec3 overhead) {
    // The horizon: where a point far ahead at the camera's height lands on the screen. Looking
    // straight up or down, there is no horizon in view.
    float horizonY = -1;
    glm::vec3 level(cameraForward.x, 0, cameraForward.z);
    if (glm::length(level) > 1e-4f) {
        glm::vec4 clip = viewProjection * glm::vec4(cameraPosition + glm::normalize(level) * 1e5f, 1);
        if (clip.w > 0) horizonY = clip.y / clip.w;
    } else if (cameraForward.y > 0) {
        horizonY = -3;  // all sky, overhead colour
    }
    shader_.Use();
    shader_.Set(horizon_, horizonY);
    shader_.Set(overhead_, overhead);
    shader_.Set(haze_, HazeColor(overhead));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    DrawCallCounter::Add();
    glBindVertexArray(0);
}

}  // namespace app
