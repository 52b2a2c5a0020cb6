// AudioSystem: advances every enabled audio source and every one-shot sound on game time, and lists
// what is playing for the mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/AdvancingSystem.h"

namespace engine {

/// One playing sound as the desktop mixer needs it, copied on the main thread once per frame.
struct AudioVoice {
    const void* source = nullptr;  // identity only (a source, or the system for a one-shot): never dereferenced
    std::uint64_t playSerial = 0;  // changes when the source restarts; a one-shot's own number
    std::shared_ptr<AudioClip> clip;  // keeps the samples alive while the mixer reads them
    double timeSec = 0;               // position in the clip at the end of this frame
    /// Seconds of clip per second of real time: pitch x game speed (0 while the game is paused).
    float rate = 1;
    float volume = 1;
    bool loop = false;
};

class AudioSystem : public AdvancingSystem<AudioSource> {
public:
    /// At most this many one-shots sound at once: a newer one takes the oldest one's place.
    static constexpr size_t kMaxOneShots = 24;

    /// Plays `clip` once from its start, owned by no object: it plays on across a scene load (a
    /// button's click that loads the next level is heard whole). Nothing without a clip.
    static void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1, float pitch = 1);

    /// Tells the engine's observers that a sound started.
    static void TellStarted(const AudioClip& clip, float volume, float pitch, bool loop);

    /// Calls fn for every source that is playing.
    template <typename Fn>
    void ForEachPlaying(Fn&& fn) {
        members_.ForEach([&fn](AudioSource& s) {
            if (s.isPlaying()) fn(s);
        });
    }

    /// Replaces `out` with the voices playing now; reusing one vector keeps this allocation-free.
    void CollectVoices(std::vector<AudioVoice>& out);

    void AfterUpdate(float deltaSec) override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        std::uint64_t serial;
        double timeSec;
        float pitch, volume;
        long long startedFrame;
    };
    std::vector<OneShot> oneShots_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
