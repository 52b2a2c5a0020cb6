// AudioMixer: mixes the sounding audio sources into one mono stream, each at its own rate
// (pitch x game speed) and volume, under a limiter that keeps the sum from clipping. The main
// thread updates it once per frame; the audio thread mixes.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace app {

class AudioMixer {
public:
    explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

    /// Main thread: what plays now. A voice already sounding keeps its own position (no clicks)
    /// unless the game moved it; new voices start where the game says; the rest fade out in a
    /// few milliseconds.
    void Update(const std::vector<engine::AudioVoice>& playing);

    /// Audio thread: mixes the next `frames` samples into `out` (overwriting it). The limiter keeps
    /// every sample within kCeiling: a loud moment is turned down at once and comes back over
    /// kReleaseSec, so many sounds at once bend rather than clip.
    void Mix(float* out, int frames);

    /// Muted, the mixer writes silence while its voices play on, so the music is in step when the
    /// sound comes back.
    void set_muted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    static constexpr float kMasterVolume = 0.8f;
    static constexpr float kCeiling = 0.9f;
    static constexpr float kReleaseSec = 0.25f;

private:
    struct Voice {
        const void* source = nullptr;
        std::uint64_t playSerial = 0;
        std::shared_ptr<engine::AudioClip> clip;
        double positionSec = 0;
        float rate = 1, volume = 1;
        bool loop = false;
        bool finished = false;  // set by the mixer; the main thread drops it
        bool seen = false;      // in this frame's list
        bool released = false;  // its source stopped: it fades out and is never matched again
        float gain = 0;  // the volume heard now, gliding toward `volume` (0 once the source stopped)
    };

    /// Turns the mixed sum down where it would pass the ceiling.
    void Limit(float* out, int frames);

    const int sampleRate_;
    std::mutex mutex_;
    std::vector<Voice> voices_;
    float limiterGain_ = 1;  // audio thread only
    std::atomic<bool> muted_ = false;
};

}  // namespace app
