#include "app/render/FrameRenderer.h"

#include "app/render/Gl.h"

#include "app/render/DrawCallCounter.h"
#include "app/render/GlmConvert.h"
#include "platform/render/Camera.h"

namespace app {

namespace {

/// The clear colour when no camera looks at the scene.
constexpr engine::Color kNoCameraBackground{0.1f, 0.1f, 0.12f, 1};

}  // namespace

void FrameRenderer::Draw(int drawableWidth, int drawableHeight, const GameViewport& view) {
#ifdef __EMSCRIPTEN__
    const GLuint framebuffer = 0;
#else
    const GLuint framebuffer = lowGraphics_ ? 0 : multisample_.Begin(drawableWidth, drawableHeight);
#endif
    // The bars around the game view.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The game view (OpenGL counts rows from the bottom), cleared to the camera's background.
    const engine::Camera* camera = engine::Camera::main();
    engine::Color background = camera ? camera->backgroundColor : kNoCameraBackground;
    int viewBottom = drawableHeight - view.y - view.height;
    glViewport(view.x, viewBottom, view.width, view.height);
    glScissor(view.x, viewBottom, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The scene, then the UI over it.
    if (camera) {
        SceneView seen;
        // The reference view's aspect, which the camera's rays and screen points use: the picture
        // agrees with them even when rounding has left the view a pixel off 9:16.
        seen.projection = camera->projectionMatrix(engine::Camera::aspect());
        seen.view = camera->worldToCameraMatrix();
        seen.cameraPosition = ToGlm(camera->transform().position());
        seen.skyColor = {background.r, background.g, background.b};
        seen.framebuffer = framebuffer;
        seen.shadows = !lowGraphics_;
        seen.x = view.x;
        seen.y = viewBottom;
        seen.width = view.width;
        seen.height = view.height;
        scene_.Draw(seen);
    }
    ui_.Draw(view);
}

void FrameRenderer::EndFrame() {
    glDisable(GL_SCISSOR_TEST);
#ifndef __EMSCRIPTEN__
    if (!lowGraphics_) multisample_.ResolveToWindow();
#endif
    ui_.EndFrame();
    DrawCallCounter::EndFrame();
}

int FrameRenderer::drawCallsLastFrame() const { return DrawCallCounter::lastFrame(); }

}  // namespace app
