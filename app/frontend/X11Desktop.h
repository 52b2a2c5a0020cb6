// X11Desktop: what SDL does not say about a window on an X11 desktop — the size the X server really
// gives it (SDL reports a full-screen size before any window manager has acted on it, and keeps it
// when none does), and whether a window manager runs at all.
#pragma once

#include <SDL.h>

#include <optional>

namespace app {

struct PixelSize {
    int width = 0, height = 0;
};

/// The window's size in pixels as the X server has it; empty when the window is not on X11.
std::optional<PixelSize> X11WindowSize(SDL_Window* window);

/// False only for a window on an X11 display where no window manager runs, so that nothing would
/// act on a request for full screen.
bool HasWindowManager(SDL_Window* window);

}  // namespace app
