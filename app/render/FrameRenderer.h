// FrameRenderer: draws one frame of the game into the window — the letterbox, the main camera's
// view of the scene with its effects, and the UI canvases on top — smoothing edges with four
// samples a pixel (unless asked for low graphics), and counts the draw calls each frame takes.
#pragma once

#include <memory>

#include "app/render/GameViewport.h"
#include "app/render/MultisampleTarget.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiRenderer.h"

namespace app {

class FrameRenderer {
public:
    /// Needs a current OpenGL 3.3 context. Throws std::runtime_error when its shaders fail. Low
    /// graphics draw neither smoothed edges nor shadows.
    explicit FrameRenderer(bool lowGraphics = false) : lowGraphics_(lowGraphics) {}

    /// Draws the current engine's scene and UI.
    void Draw(int drawableWidth, int drawableHeight, const GameViewport& view);

    /// For overlays drawn over the frame, in pixels of the reference view.
    UiRenderer& ui() { return ui_; }
    /// After the overlays: the frame is in the window's back buffer, to show or read.
    void EndFrame();

    /// Draw calls the last ended frame issued: the scene, its shadows and sky, effects and UI.
    int drawCallsLastFrame() const;

private:
    bool lowGraphics_;
    SceneRenderer scene_;
    UiRenderer ui_;
#ifndef __EMSCRIPTEN__
    // The page asks the browser for an antialiased canvas instead.
    MultisampleTarget multisample_;
#endif
};

}  // namespace app
