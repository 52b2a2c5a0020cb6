// Window: the SDL window with its OpenGL 3.3 core context (in the browser: the page's canvas with
// its WebGL2 context).
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace app {

class Window {
public:
    /// Opens a resizable window of `width` x `height` window units. Throws std::runtime_error.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the framebuffer in pixels as it is now (larger than the window's units on HiDPI
    /// screens); on X11 the X server's, which SDL can be wrong about after a switch to full screen.
    void DrawableSize(int& width, int& height) const;
    /// Drawable pixels per window unit, along x and y.
    void PixelsPerUnit(float& x, float& y) const;
    void Present() { SDL_GL_SwapWindow(window_); }
    /// Full screen on the window's display (at the desktop's resolution), or back to the window.
    /// Without a window manager to ask, the window itself is moved over the whole display.
    void ToggleFullScreen();
    bool fullScreen() const;

private:
    SDL_Window* window_ = nullptr;
    std::optional<SDL_Rect> coveringFrom_;  // where the window was before it covered its display itself
    SDL_GLContext context_ = nullptr;
};

}  // namespace app
