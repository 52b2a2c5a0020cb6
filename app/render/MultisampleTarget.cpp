/*
 * Owns a multisampled colour and depth buffer that a frame is drawn into and then copied from to
 * the window. Begin comes before the frame's drawing and ResolveToWindow after it; the storage is
 * kept from frame to frame while the size stays the same. Creating, using and destroying it all
 * need the GL context to be current.
 */
#include "app/render/MultisampleTarget.h"

#include <algorithm>
#include <stdexcept>

namespace app {

namespace {

constexpr GLint kSamples = 4;

}  // namespace

MultisampleTarget::~MultisampleTarget() { Release(); }

// Deleting the name 0 does nothing, so this also works on a target that was never made. Zeroing
// the names makes the next Begin build anew.
void MultisampleTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
}

GLuint MultisampleTarget::Begin(int widthPx, int heightPx) {
    if (framebuffer_ == 0 || widthPx != width_ || heightPx != height_) {
        Release();
        width_ = widthPx;
        height_ = heightPx;
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // A driver limit of 8 gives 4 samples, a limit of 2 gives 2.
        const GLint samples = std::clamp(most, 1, kSamples);
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width_, height_);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        // Cleaning up before the throw leaves framebuffer_ at 0, so a later Begin tries again
        // instead of reusing an incomplete one.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            throw std::runtime_error("the multisampled framebuffer is incomplete");
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return framebuffer_;
}

void MultisampleTarget::ResolveToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Resolving samples needs source and destination rectangles of equal size. The scissor test
    // would clip this copy, which is why FrameRenderer::EndFrame turns it off first.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace app
