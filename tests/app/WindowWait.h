// WindowWait: lets a window test wait, inside its after-frame hook, for what it needs from the X
// server (a new size, a focus change) rather than for a number of frames, which a busy machine
// outruns.
#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/frontend/X11Desktop.h"

namespace app_testing {

/// Far past what an X server on a machine loaded many times over takes to answer: a wait this
/// long is a fault, not a slow machine.
constexpr std::chrono::seconds kWindowDeadline{30};

/// Reads the window's events (SDL keeps them for the game's next poll) until `done` holds or the
/// deadline passes; says whether it held.
inline bool WaitForWindow(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kWindowDeadline;
    while (true) {
        SDL_PumpEvents();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// The current window's drawable as the X server has it, the size the game draws at.
inline app::PixelSize DrawableNow() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (auto size = app::X11WindowSize(window)) return *size;
    app::PixelSize size{};
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

}  // namespace app_testing
