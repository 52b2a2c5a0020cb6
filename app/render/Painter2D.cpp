/*
 * Draws flat, textured and rounded rectangles, given in view pixels with y up, through one shader
 * that switches on a mode. Begin selects the program and sets the view size and blend state; the
 * drawing calls rely on these and do not set them again. Each call ends in Quad, which draws at
 * once, so with the depth test off later shapes cover earlier ones.
 */
#include "app/render/Painter2D.h"

#include <algorithm>
#include <cstddef>

namespace app {

namespace {

// Maps pixels to clip space: in a view 1080 wide, x = 270 becomes 270 / 1080 * 2 - 1 = -0.5.
const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uViewSize;
out vec2 vUv;
out vec2 vPosition;
void main() {
    vUv = aUv;
    vPosition = aPosition;
    gl_Position = vec4(aPosition / uViewSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 1 takes only the texture's alpha, so the colour comes wholly from uColor. In mode 2, take a
// 100 x 40 shape with radius 10: the middle of its right edge has q = (10, -10), so d = 10 + 0 -
// 10 = 0 and alpha is 0.5.
const char* kFragmentShader = R"(
in vec2 vUv;
in vec2 vPosition;
uniform vec4 uColor;
uniform int uMode;
uniform sampler2D uTexture;
uniform vec4 uShape;  // the rounded rectangle: x0, y0, x1, y1
uniform float uRadius;
uniform float uSoft;
out vec4 fragColor;
void main() {
    float alpha = 1.0;
    if (uMode == 1) alpha = texture(uTexture, vUv).a;
    if (uMode == 2) {
        // Signed distance to the rounded rectangle, negative inside.
        vec2 centre = (uShape.xy + uShape.zw) * 0.5;
        vec2 halfSize = (uShape.zw - uShape.xy) * 0.5;
        vec2 q = abs(vPosition - centre) - (halfSize - vec2(uRadius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
        alpha = clamp(0.5 - d / uSoft, 0.0, 1.0);
    }
    fragColor = vec4(uColor.rgb, uColor.a * alpha);
}
)";

}  // namespace

Painter2D::Painter2D()
    : shader_(kVertexShader, kFragmentShader),
      quad_(sizeof(QuadVertex), {{2, offsetof(QuadVertex, position)}, {2, offsetof(QuadVertex, uv)}}, GL_DYNAMIC_DRAW),
      viewSize_(shader_.Uniform("uViewSize")),
      color_(shader_.Uniform("uColor")),
      mode_(shader_.Uniform("uMode")),
      shape_(shader_.Uniform("uShape")),
      radius_(shader_.Uniform("uRadius")),
      soft_(shader_.Uniform("uSoft")) {}

void Painter2D::Begin(int viewWidthPx, int viewHeightPx) {
    shader_.Use();
    glUniform2f(viewSize_, static_cast<float>(viewWidthPx), static_cast<float>(viewHeightPx));
    // The sampler reads texture unit 0, the unit Texture binds to.
    glUniform1i(shader_.Uniform("uTexture"), 0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter2D::Fill(const engine::Rect& rect, engine::Color color) { Quad(rect, color, Mode::Flat); }

void Painter2D::Texture(const engine::Rect& rect, GLuint texture, engine::Color tint) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    Quad(rect, tint, Mode::Textured);
}

void Painter2D::RoundedFill(const engine::Rect& rect, engine::Color color, float radiusPx, float softPx) {
    // Quad's own check would miss an empty rectangle here, since the soft margin gives it a size:
    // width 0 with softPx 2 becomes 4.
    if (rect.width <= 0 || rect.height <= 0) return;
    // The shader divides by this width, so it must not reach 0.
    softPx = std::max(softPx, 1.0f);
    // Half the shorter side is the largest radius that fits: a 100 x 40 rectangle asked for 30
    // gets 20, which makes its short ends half circles.
    radiusPx = std::clamp(radiusPx, 0.0f, std::min(rect.width, rect.height) / 2);
    // The shader measures from the shape's true bounds, not from the enlarged quad drawn below.
    glUniform4f(shape_, rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
    glUniform1f(radius_, radiusPx);
    // The fade is centred on the edge: with softPx 4, alpha falls from 1 at 2 pixels inside to 0
    // at 2 pixels outside.
    glUniform1f(soft_, softPx);
    // The quad reaches past the shape by the soft edge, where it fades out.
    Quad({rect.x - softPx, rect.y - softPx, rect.width + 2 * softPx, rect.height + 2 * softPx}, color, Mode::Rounded);
}

void Painter2D::Quad(const engine::Rect& rect, engine::Color color, Mode mode) {
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    float x0 = rect.xMin(), x1 = rect.xMax(), y0 = rect.yMin(), y1 = rect.yMax();
    // Texture rows run top down: v = 0 at the top edge.
    const QuadVertex quad[6] = {{{x0, y0}, {0, 1}}, {{x1, y0}, {1, 1}}, {{x1, y1}, {1, 0}},
                                {{x0, y0}, {0, 1}}, {{x1, y1}, {1, 0}}, {{x0, y1}, {0, 0}}};
    // The one vertex buffer is refilled for each rectangle, so the draw has to follow before the
    // next upload.
    quad_.Upload(quad, 6);
    glUniform4f(color_, color.r, color.g, color.b, color.a);
    glUniform1i(mode_, static_cast<int>(mode));
    quad_.Draw(GL_TRIANGLES, 6);
}

}  // namespace app
