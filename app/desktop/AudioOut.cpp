#include "app/desktop/AudioOut.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

/// A voice further than this from where the game says it is has been moved: follow the game.
constexpr double kResyncSec = 0.1;
constexpr float kMasterVolume = 0.8f;

void AudioCallback(void* self, Uint8* stream, int bytes) {
    static_cast<AudioOut*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace

AudioOut::AudioOut() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "sixtrials: no sound (%s)\n", SDL_GetError());
        return;
    }
    audioStarted_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = sampleRate_;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = AudioCallback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        std::fprintf(stderr, "sixtrials: no sound (%s)\n", SDL_GetError());
        return;
    }
    sampleRate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
}

AudioOut::~AudioOut() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the callback to return
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::Update(const std::vector<engine::AudioVoice>& playing) {
    if (!device_) return;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.seen = false;
    for (const engine::AudioVoice& in : playing) {
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
            return v.source == in.source && v.playSerial == in.playSerial;
        });
        if (it == voices_.end()) {
            voices_.push_back(Voice{in.source, in.playSerial, in.clip, in.timeSec, in.rate, in.volume, in.loop});
            it = voices_.end() - 1;
        } else if (std::abs(it->positionSec - in.timeSec) > kResyncSec && !in.loop) {
            it->positionSec = in.timeSec;
        }
        it->rate = in.rate;
        it->volume = in.volume;
        it->loop = in.loop;
        it->seen = true;
    }
    // Sources that stopped, and voices the mixer played to their end.
    std::erase_if(voices_, [](const Voice& v) { return !v.seen || v.finished; });
}

void AudioOut::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(mutex_);
    const double secondsPerFrame = 1.0 / sampleRate_;
    for (Voice& v : voices_) {
        const std::vector<float>& samples = v.clip->samples;
        if (v.finished || samples.empty() || v.clip->frequency <= 0) continue;
        const double lengthSec = static_cast<double>(samples.size()) / v.clip->frequency;
        for (int i = 0; i < frames; ++i) {
            if (v.positionSec >= lengthSec) {
                if (!v.loop) {
                    v.finished = true;
                    break;
                }
                v.positionSec = std::fmod(v.positionSec, lengthSec);
            }
            // Linear interpolation between the two nearest samples.
            double at = v.positionSec * v.clip->frequency;
            auto index = static_cast<size_t>(at);
            float frac = static_cast<float>(at - static_cast<double>(index));
            float a = samples[index], b = index + 1 < samples.size() ? samples[index + 1] : (v.loop ? samples[0] : 0.0f);
            out[i] += (a + (b - a) * frac) * v.volume * kMasterVolume;
            v.positionSec += v.rate * secondsPerFrame;
        }
    }
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace app
