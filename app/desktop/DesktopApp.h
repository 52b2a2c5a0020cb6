// DesktopApp: the game in a window — devices in, a frame of the session, sound and picture out.
#pragma once

#include <functional>
#include <ostream>

#include "app/session/CommandLine.h"
#include "app/session/GameContent.h"

namespace app {

/// Called after each frame of the game, before it is drawn: the scene is as the frame left it.
using AfterFrame = std::function<void()>;

/// Plays until the player quits (Esc or closing the window), the session is finished, or the
/// screenshot is taken; then prints the summary line. Returns the exit code (1 when the window or
/// the screenshot fails). Throws SessionError when the session cannot start.
int RunDesktop(const CommandLine& commandLine, GameContent content, std::ostream& out, std::ostream& err,
               const AfterFrame& afterFrame = {});

}  // namespace app
