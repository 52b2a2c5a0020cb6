// PlayToResult: lets a bot play the loaded level, frame by frame, until it shows its win or lose
// page: for the headless tests and the benchmarks.
#pragma once

#include "autoplay/Bot.h"
#include "flow/LevelOutcome.h"

namespace autoplay {

/// Plays at most `maxFrames` frames of `frameSec` each, `bot` writing `input` before every frame,
/// and stops at the first frame after which a result page shows. Returns the frames played.
int PlayToResult(Bot& bot, engine::ManualInput& input, int maxFrames, double frameSec = 1.0 / 60.0);

}  // namespace autoplay
