// SixTrials: the program — reads the command line, then plays in the window or runs headless.
#pragma once

#include <ostream>

namespace app {

/// Exit codes: 0 done, 1 the window or the screenshot failed, 2 a bad command line or input file.
int RunSixTrials(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
