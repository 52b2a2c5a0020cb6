// HeadlessRunner: runs a session without a window, in fixed 1/60 s frames as fast as the CPU goes;
// advertisement loads finish between two frames whatever their latency, so runs repeat exactly.
#pragma once

#include <string>

#include "app/session/GameSession.h"

namespace app {

/// Runs until the session is finished and returns its summary line (and the monkey's, after it). Throws SessionError when the
/// session cannot start, OutputError when its trace could not be written.
std::string RunHeadless(SessionOptions options, GameContent content);

}  // namespace app
