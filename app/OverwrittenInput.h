// OverwrittenInput: finds an output of the run (the trace, the recording, the screenshot) that is
// one of its inputs (the input script, the settings file), which writing it would destroy.
#pragma once

#include <string>

#include "app/session/CommandLine.h"

namespace app {

/// "--trace X: the same file as --input Y; ..." for the first output that is an input by device
/// and inode (a link or another name of it too), or empty. Devices (/dev/null, a terminal) may
/// be both: writing one destroys nothing.
std::string OverwrittenInput(const CommandLine& commandLine);

}  // namespace app
