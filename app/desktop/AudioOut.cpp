#include "app/desktop/AudioOut.h"

#include <cstdio>

namespace app {

namespace {

void AudioCallback(void* mixer, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace

AudioOut::AudioOut() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "sixtrials: no sound (%s)\n", SDL_GetError());
        return;
    }
    audioStarted_ = true;
    // With no changes allowed SDL converts to the device's own format: the mixer always sees
    // mono floats at kSampleRate.
    constexpr int kSampleRate = 44100;
    mixer_ = std::make_unique<AudioMixer>(kSampleRate);
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = AudioCallback;
    want.userdata = mixer_.get();
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "sixtrials: no sound (%s)\n", SDL_GetError());
        mixer_.reset();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioOut::~AudioOut() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the callback to return
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace app
