#include "app/render/FrameRenderer.h"

#include <epoxy/gl.h>

namespace app {

FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(engine::Engine& /*engine*/, int drawableWidth, int drawableHeight, const GameViewport& view) {
    // The bars around the game view.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The game view (OpenGL counts rows from the bottom).
    int viewBottom = drawableHeight - view.y - view.height;
    glViewport(view.x, viewBottom, view.width, view.height);
    glScissor(view.x, viewBottom, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.19f, 0.3f, 0.47f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace app
