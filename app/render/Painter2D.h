// Painter2D: fills rectangles of the game view with a colour or a tinted texture, in game pixels
// (y up from the bottom), blended over what is there.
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

private:
    enum class Mode { Flat = 0, Textured = 1 };
    void Quad(const engine::Rect& rect, engine::Color color, Mode mode);

    struct QuadVertex {
        float position[2];  // game pixels
        float uv[2];
    };

    Shader shader_;
    VertexArray quad_;
    GLint viewSize_ = -1, color_ = -1, mode_ = -1;
};

}  // namespace app
