// MultisampleTarget: an offscreen framebuffer with four samples a pixel that the window's frame is
// drawn into and then resolved onto the window, smoothing every edge (the page's canvas does the
// same by itself).
#pragma once

#include "app/render/Gl.h"

namespace app {

class MultisampleTarget {
public:
    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    /// Binds the framebuffer to draw a frame of this size into, (re)making it when the size
    /// changed; returns its name.
    GLuint Begin(int widthPx, int heightPx);
    /// Resolves the frame onto the window's own framebuffer and leaves that one bound.
    void ResolveToWindow() const;

private:
    void Release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace app
