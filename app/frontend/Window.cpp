#include "app/frontend/Window.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "app/frontend/X11Desktop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

namespace {

/// Under AddressSanitizer's leak checker, keeps the OpenGL driver the context loaded in memory
/// until exit. Drivers hold allocations in their globals and free none when the display closes and
/// unloads them, so the checker would report them without a name to suppress them by
/// (scripts/lsan.supp lists the leaks of other libraries).
void KeepGlDriverLoadedForTheLeakChecker() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

Window::Window(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
#ifdef __EMSCRIPTEN__
    // The page's canvas: WebGL2, which is OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // An antialiased canvas (the window draws into a multisampled framebuffer of its own instead).
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the window: " + error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
#ifdef __EMSCRIPTEN__
        throw std::runtime_error("cannot create a WebGL2 context: " + error);
#else
        throw std::runtime_error("cannot create an OpenGL 3.3 core context: " + error);
#endif
    }
    SDL_GL_SetSwapInterval(0);  // the loop paces itself at the frame-rate target
    KeepGlDriverLoadedForTheLeakChecker();
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ToggleFullScreen() {
#ifdef __EMSCRIPTEN__
    // The page's own full screen, over which the canvas goes on filling the window.
    EM_ASM({ if (Module.toggleFullScreen) Module.toggleFullScreen(); });
    return;
#endif
    if (coveringFrom_) {
        SDL_SetWindowSize(window_, coveringFrom_->w, coveringFrom_->h);
        SDL_SetWindowPosition(window_, coveringFrom_->x, coveringFrom_->y);
        coveringFrom_.reset();
        return;
    }
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    // SDL asks the window manager for full screen; with none running nothing would happen, and SDL
    // would report the display's size for a window still as small as it was.
    SDL_Rect display;
    if (!HasWindowManager(window_) && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
        SDL_Rect from;
        SDL_GetWindowPosition(window_, &from.x, &from.y);
        SDL_GetWindowSize(window_, &from.w, &from.h);
        coveringFrom_ = from;
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        return;
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::fullScreen() const {
    return coveringFrom_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::DrawableSize(int& width, int& height) const {
    // X11 windows have as many pixels as window units: the X server's size is the drawable's.
    if (auto size = X11WindowSize(window_)) {
        width = size->width;
        height = size->height;
        return;
    }
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::PixelsPerUnit(float& x, float& y) const {
    int drawableW = 1, drawableH = 1, windowW = 1, windowH = 1;
    SDL_GL_GetDrawableSize(window_, &drawableW, &drawableH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    x = windowW > 0 ? static_cast<float>(drawableW) / static_cast<float>(windowW) : 1.0f;
    y = windowH > 0 ? static_cast<float>(drawableH) / static_cast<float>(windowH) : 1.0f;
}

}  // namespace app
