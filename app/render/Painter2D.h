// Painter2D: fills rectangles of the game view with a colour or a tinted texture, in game pixels
// (y up from the bottom), blended over what is there; rectangles with rounded corners and soft
// edges too (a button's face and its shadow).
#pragma once

#include "app/render/Gl.h"

#include "app/render/Shader.h"
#include "app/render/VertexArray.h"
#include "platform/core/Color.h"
#include "platform/ui/Rect.h"

namespace app {

class Painter2D {
public:
    Painter2D();

    /// Starts painting into a view of this size; sets the blending it needs.
    void Begin(int viewWidthPx, int viewHeightPx);
    void Fill(const engine::Rect& rect, engine::Color color);
    /// `texture`'s alpha times `tint`; its first row goes at the top of `rect`.
    void Texture(const engine::Rect& rect, GLuint texture, engine::Color tint);
    /// `rect` with corners of `radiusPx`, its edge fading out over `softPx` outside it (1: a crisp,
    /// smooth edge; more: a shadow's blur).
    void RoundedFill(const engine::Rect& rect, engine::Color color, float radiusPx, float softPx = 1);

private:
    enum class Mode { Flat = 0, Textured = 1, Rounded = 2 };
    void Quad(const engine::Rect& rect, engine::Color color, Mode mode);

    struct QuadVertex {
        float position[2];  // game pixels
        float uv[2];
    };

    Shader shader_;
    VertexArray quad_;
    GLint viewSize_ = -1, color_ = -1, mode_ = -1, shape_ = -1, radius_ = -1, soft_ = -1;
};

}  // namespace app
