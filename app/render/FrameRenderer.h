// FrameRenderer: draws one frame of the game into the window — the letterbox, the main camera's
// view of the scene, its particle effects and the UI canvas on top.
#pragma once

#include "app/desktop/GameViewport.h"

namespace engine {
class Engine;
}

namespace app {

class FrameRenderer {
public:
    /// Needs a current OpenGL 3.3 context. Throws std::runtime_error when its shaders fail.
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void Draw(engine::Engine& engine, int drawableWidth, int drawableHeight, const GameViewport& view);
};

}  // namespace app
