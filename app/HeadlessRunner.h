// HeadlessRunner: runs a session without a window, in fixed 1/60 s frames as fast as the CPU goes;
// advertisement loads finish between two frames whatever their latency, so runs repeat exactly.
#pragma once

#include <string>

#include "app/session/GameSession.h"

namespace app {

inline constexpr double kHeadlessFrameSec = 1.0 / 60.0;

/// Runs until the session is finished and returns its summary line. Throws SessionError when the
/// session cannot start.
std::string RunHeadless(SessionOptions options, GameContent content);

}  // namespace app
