#include "app/frontend/AudioOut.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <cstdio>

namespace app {

namespace {

/// While it lives, the ALSA library (which SDL loads when it looks for a sound device) keeps its
/// own error reports to itself: without a device it would print a dozen lines of them.
#ifdef __EMSCRIPTEN__
struct QuietAlsa {
    QuietAlsa() {}  // the page's sound is the browser's: nothing to quieten
};
#else
class QuietAlsa {
public:
    QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
        if (library_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&Ignore);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);  // ALSA's own reports again, for a device that fails later
        if (library_) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};
#endif

void SayNoSound() {
    std::fprintf(stderr, "sixtrials: no sound device (%s); the game plays silent\n", SDL_GetError());
}

void AudioCallback(void* mixer, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace

AudioOut::AudioOut() {
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SayNoSound();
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
        SayNoSound();
        mixer_.reset();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

void AudioOut::set_muted(bool muted) {
    muted_ = muted;
    if (mixer_) mixer_->set_muted(muted);
}

void AudioOut::set_paused(bool paused) {
    paused_ = paused;
    if (device_) SDL_PauseAudioDevice(device_, paused_);
}

AudioOut::~AudioOut() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the callback to return
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace app
