// AudioMixer: mixes the sounding audio sources into one mono stream, each at its own rate
// (pitch x game speed) and volume. The main thread updates it once per frame; the audio thread mixes.
#pragma once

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
    /// unless the game moved it; new voices start where the game says; the rest fall silent.
    void Update(const std::vector<engine::AudioVoice>& playing);

    /// Audio thread: mixes the next `frames` samples into `out` (overwriting it), limited to [-1, 1].
    void Mix(float* out, int frames);

    static constexpr float kMasterVolume = 0.8f;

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
    };

    const int sampleRate_;
    std::mutex mutex_;
    std::vector<Voice> voices_;
};

}  // namespace app
