// CommandLine: the options of the sixtrials binary, for the window and the headless runner.
#pragma once

#include <stdexcept>
#include <string>

#include "app/session/GameSession.h"

namespace app {

struct CommandLine {
    /// The run itself; `session.input` and `session.settings` stay empty here: the files are read
    /// from `inputPath` and `settingsPath` by the caller.
    SessionOptions session;
    bool seedGiven = false;
    std::string inputPath;
    std::string settingsPath;
    bool headless = false;
    /// The window steps the game exactly 1/60 s a frame, as headless runs do, so its runs repeat.
    bool fixedStep = false;
    /// The window draws without smoothed edges and shadows, for a machine that draws in software.
    bool lowGraphics = false;
    std::string screenshotPath;
    double screenshotAtSec = 0;  // game time
    bool help = false;
    bool version = false;
};

/// A command line that cannot be run; the message names the faulty option.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Without --seconds the headless runner stops after this much run time.
inline constexpr double kDefaultHeadlessSeconds = 300;

/// Parses argv[1..argc). Throws UsageError.
CommandLine ParseCommandLine(int argc, const char* const* argv);

/// What --help prints: the options in their groups.
std::string UsageText();
/// What --version prints: "sixtrials 0.3.0".
std::string VersionText();

}  // namespace app
