#include "app/frontend/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
/// A voice further than this from where the game says it is has been moved: follow the game.
constexpr double kResyncSec = 0.1;
}  // namespace

void AudioMixer::Update(const std::vector<engine::AudioVoice>& playing) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.seen = false;
    for (const engine::AudioVoice& in : playing) {
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
            return v.source == in.source && v.playSerial == in.playSerial;
        });
        if (it == voices_.end()) {
            voices_.push_back(Voice{in.source, in.playSerial, in.clip, in.timeSec, in.rate, in.volume, in.loop});
            it = voices_.end() - 1;
        } else if (!in.loop && std::abs(it->positionSec - in.timeSec) > kResyncSec) {
            it->positionSec = in.timeSec;
        }
        it->rate = in.rate;
        it->volume = in.volume;
        it->loop = in.loop;
        it->seen = true;
    }
    // Sources that stopped, and voices played to their end; clips are let go here, not on the audio thread.
    std::erase_if(voices_, [](const Voice& v) { return !v.seen || v.finished; });
}

void AudioMixer::Mix(float* out, int frames) {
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
            auto index = std::min(static_cast<size_t>(at), samples.size() - 1);
            float frac = static_cast<float>(at - static_cast<double>(index));
            float next = index + 1 < samples.size() ? samples[index + 1] : (v.loop ? samples[0] : 0.0f);
            out[i] += (samples[index] + (next - samples[index]) * frac) * v.volume * kMasterVolume;
            v.positionSec += v.rate * secondsPerFrame;
        }
    }
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace app
