// DrawCallCounter: counts the draw calls the renderer issues to the GPU, frame by frame, so that a
// frame's cost in calls can be read and bounded.
#pragma once

namespace app {

class DrawCallCounter {
public:
    /// Every glDraw* call of the renderer passes here.
    static void Add(int calls = 1) { current_ += calls; }
    /// Ends a frame: what it issued becomes lastFrame(), and the count starts again.
    static void EndFrame() {
        lastFrame_ = current_;
        current_ = 0;
    }
    static int lastFrame() { return lastFrame_; }

private:
    // One GL context per process draws the game, on its one thread.
    static inline int current_ = 0, lastFrame_ = 0;
};

}  // namespace app
