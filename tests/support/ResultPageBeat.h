// ResultPageBeat: how long a test waits, as a player must, for a result page to come in before it
// takes a press (scenes/PageEntrance).
#pragma once

#include <cmath>

#include "scenes/PageEntrance.h"

namespace testing_support {

/// Frames of 1/60 s from the frame a result page shows until its controls take presses.
inline constexpr int kResultPageBeatFrames = static_cast<int>(scenes::PageEntrance::kBeatSec * 60) + 2;

}  // namespace testing_support
