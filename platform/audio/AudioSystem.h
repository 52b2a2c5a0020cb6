// AudioSystem: advances every enabled audio source on game time and lists what is playing for the mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/AdvancingSystem.h"

namespace engine {

/// One playing source as the desktop mixer needs it, copied on the main thread once per frame.
struct AudioVoice {
    const AudioSource* source = nullptr;  // identity only: never dereference it off the main thread
    std::uint64_t playSerial = 0;          // changes when the source restarts
    std::shared_ptr<AudioClip> clip;       // keeps the samples alive while the mixer reads them
    double timeSec = 0;                    // position in the clip at the end of this frame
    /// Seconds of clip per second of real time: pitch x game speed (0 while the game is paused).
    float rate = 1;
    float volume = 1;
    bool loop = false;
};

class AudioSystem : public AdvancingSystem<AudioSource> {
public:
    /// Calls fn for every source that is playing.
    template <typename Fn>
    void ForEachPlaying(Fn&& fn) {
        members_.ForEach([&fn](AudioSource& s) {
            if (s.isPlaying()) fn(s);
        });
    }

    /// Replaces `out` with the voices playing now; reusing one vector keeps this allocation-free.
    void CollectVoices(std::vector<AudioVoice>& out);
};

}  // namespace engine
