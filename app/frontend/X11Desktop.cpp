/*
 * Asks the X server itself for a window's size and for signs of a window manager, using the
 * display and window handles that SDL gives out. Both queries pass through OnX11 first, and off
 * X11 they fall back to an empty size and to "a manager runs". Without SIXTRIALS_X11 the same two
 * functions return those fallbacks at once.
 */
#include "app/frontend/X11Desktop.h"

#if defined(SIXTRIALS_X11)
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace app {

#if defined(SIXTRIALS_X11)

namespace {

bool OnX11(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL reads the version out of the struct to learn which layout the caller was built with, so
    // it must be filled in before the query.
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

std::optional<PixelSize> X11WindowSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!OnX11(window, info)) return std::nullopt;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

bool HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!OnX11(window, info)) return true;
    // A window manager that follows the desktop conventions names its check window on the root.
    Display* display = info.info.x11.display;
    // True asks only for an atom that already exists: None means no client has ever named this
    // property on the server, so there is nothing to read.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Success is also returned when the root lacks the property, with type None and count 0, hence
    // the checks on both.
    bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                    &count, &remaining, &data) == Success &&
                 type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
}

#else

std::optional<PixelSize> X11WindowSize(SDL_Window*) { return std::nullopt; }
bool HasWindowManager(SDL_Window*) { return true; }

#endif

}  // namespace app
