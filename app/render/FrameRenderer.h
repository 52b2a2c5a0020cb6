// FrameRenderer: draws one frame of the game into the window — the letterbox, the main camera's
// view of the scene with its effects, and the UI canvases on top.
#pragma once

#include "app/render/GameViewport.h"
#include "app/render/SceneRenderer.h"
#include "app/render/UiRenderer.h"

namespace app {

class FrameRenderer {
public:
    /// Needs a current OpenGL 3.3 context. Throws std::runtime_error when its shaders fail.
    FrameRenderer() = default;

    /// Draws the current engine's scene and UI.
    void Draw(int drawableWidth, int drawableHeight, const GameViewport& view);

    /// For overlays drawn over the frame, in pixels of the reference view.
    UiRenderer& ui() { return ui_; }
    /// After the overlays.
    void EndFrame();

private:
    SceneRenderer scene_;
    UiRenderer ui_;
};

}  // namespace app
