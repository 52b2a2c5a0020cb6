/*
 * Drives bot and engine in lockstep, testing the outcome before each frame, so an already decided
 * level returns 0 unticked.
 */
#include "autoplay/PlayToResult.h"

#include "platform/core/Engine.h"

namespace autoplay {

int PlayToResult(Bot& bot, engine::ManualInput& input, int maxFrames, double frameSec) {
    int frames = 0;
    while (frames < maxFrames && CurrentLevelOutcome() == LevelOutcome::None) {
        bot.Frame(input);
        engine::Engine::Current().Tick(frameSec);
        ++frames;
    }
    return frames;
}

}  // namespace autoplay
