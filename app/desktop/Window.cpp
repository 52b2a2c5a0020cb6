/*
 * Owns the SDL video subsystem, one resizable window and its OpenGL 3.3 core context. The
 * constructor acquires them in that order and the destructor releases them in reverse. A
 * constructor that throws never reaches the destructor, so each failing step undoes the earlier
 * ones itself. The other methods query or change the live window.
 */
#include "app/desktop/Window.h"

#include <stdexcept>

namespace app {

Window::Window(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // Copied before the cleanup, whose own SDL calls could replace the message.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the window: " + error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot create an OpenGL 3.3 core context: " + error);
    }
    SDL_GL_SetSwapInterval(0);  // the loop paces itself at the frame-rate target
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ToggleFullScreen() {
    bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Desktop full screen keeps the display's mode and stretches the window over it; 0 returns to
    // a normal window.
    SDL_SetWindowFullscreen(window_, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

// Gives drawable pixels per window unit on each axis. A window 1080 units wide with a drawable of
// 2160 pixels gives 2; a window side of zero gives 1 instead of a division by zero.
void Window::PixelsPerUnit(float& x, float& y) const {
    int drawableW = 1, drawableH = 1, windowW = 1, windowH = 1;
    SDL_GL_GetDrawableSize(window_, &drawableW, &drawableH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    x = windowW > 0 ? static_cast<float>(drawableW) / static_cast<float>(windowW) : 1.0f;
    y = windowH > 0 ? static_cast<float>(drawableH) / static_cast<float>(windowH) : 1.0f;
}

}  // namespace app
