// AudioOut: the sound card, fed by an AudioMixer on SDL's audio thread. Without a sound device the
// game runs silent, after one line that says so.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/frontend/AudioMixer.h"

namespace app {

class AudioOut {
public:
    AudioOut();
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    bool available() const { return device_ != 0; }
    /// The player's choice (M).
    void set_muted(bool muted);
    bool muted() const { return muted_; }
    /// While the game waits for the player to come back to its window.
    void set_paused(bool paused);
    /// Main thread, once per frame: what plays now.
    void Update(const std::vector<engine::AudioVoice>& voices) {
        if (mixer_) mixer_->Update(voices);
    }

private:
    SDL_AudioDeviceID device_ = 0;
    bool audioStarted_ = false;
    bool muted_ = false, paused_ = false;
    std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace app
