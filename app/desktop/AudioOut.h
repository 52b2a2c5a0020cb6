// AudioOut: plays the game's sounding audio sources through the sound card, each at its own pitch
// and volume, mixed on SDL's audio thread. Without a sound device the game runs silent.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace app {

class AudioOut {
public:
    AudioOut();
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    bool available() const { return device_ != 0; }

    /// Main thread, once per frame: what plays now. A voice already sounding keeps its own
    /// position (no clicks) unless the game moved it; new voices start where the game says.
    void Update(const std::vector<engine::AudioVoice>& voices);

    /// Mixes `frames` mono samples of what is sounding into `out` (the audio thread's work).
    void Mix(float* out, int frames);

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

    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 44100;
    bool audioStarted_ = false;
    std::mutex mutex_;
    std::vector<Voice> voices_;
};

}  // namespace app
