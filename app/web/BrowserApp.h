// BrowserApp: the game on a web page — the desktop's front end over SDL2 (window, devices, sound,
// advertisement card) stepped by the page's main loop, plus what the page needs to know of it.
#pragma once

#include <ostream>

#include "app/session/CommandLine.h"
#include "app/session/GameContent.h"

namespace app {

/// Starts the game in the page's canvas and returns at once: the browser's main loop runs the
/// frames from then on. Returns non-zero, having said why on `err`, when the game cannot start.
int RunBrowser(const CommandLine& commandLine, GameContent content, std::ostream& out, std::ostream& err);

}  // namespace app
