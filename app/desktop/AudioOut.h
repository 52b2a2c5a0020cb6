// AudioOut: the sound card, fed by an AudioMixer on SDL's audio thread. Without a sound device the
// game runs silent.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/desktop/AudioMixer.h"

namespace app {

class AudioOut {
public:
    AudioOut();
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    bool available() const { return device_ != 0; }
    /// Main thread, once per frame: what plays now.
    void Update(const std::vector<engine::AudioVoice>& voices) {
        if (mixer_) mixer_->Update(voices);
    }

private:
    SDL_AudioDeviceID device_ = 0;
    bool audioStarted_ = false;
    std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace app
