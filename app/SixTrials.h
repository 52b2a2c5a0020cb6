// SixTrials: the program — reads the command line, then plays in the window or runs headless.
#pragma once

#include <ostream>

namespace app {

/// Exit codes: 0 done, 1 the window, the screenshot or an output failed (a full disk, a closed
/// standard output), 2 a bad command line or input file, 128 + N a run ended by signal N.
int RunSixTrials(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
