#include "app/frontend/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
/// A voice further than this from where the game says it is has been moved: follow the game.
constexpr double kResyncSec = 0.1;
/// Volume changes and a stopped voice's fade take about this long: no steps, so no clicks.
constexpr double kGlideSec = 0.008;
/// A fading voice this quiet is gone.
constexpr float kSilentGain = 1e-4f;
}  // namespace

void AudioMixer::Update(const std::vector<engine::AudioVoice>& playing) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.seen = false;
    for (const engine::AudioVoice& in : playing) {
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
            return !v.released && v.source == in.source && v.playSerial == in.playSerial;
        });
        if (it == voices_.end()) {
            voices_.push_back(Voice{in.source, in.playSerial, in.clip, in.timeSec, in.rate, in.volume, in.loop});
            it = voices_.end() - 1;
            it->gain = in.loop ? 0.0f : in.volume;  // a loop may start anywhere in its wave: it glides in
        } else if (!in.loop && std::abs(it->positionSec - in.timeSec) > kResyncSec) {
            it->positionSec = in.timeSec;
        }
        it->rate = in.rate;
        it->volume = in.volume;
        it->loop = in.loop;
        it->seen = true;
    }
    // Sources that stopped fade out; voices played to their end or faded away are let go here,
    // not on the audio thread.
    for (Voice& v : voices_)
        if (!v.seen) {
            v.released = true;  // a source made later at the same address is another voice
            v.volume = 0;
        }
    std::erase_if(voices_, [](const Voice& v) { return v.finished || (v.released && v.gain <= kSilentGain); });
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(mutex_);
    const double secondsPerFrame = 1.0 / sampleRate_;
    const float glide = static_cast<float>(1 - std::exp(-secondsPerFrame / kGlideSec));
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
            v.gain += (v.volume - v.gain) * glide;
            out[i] += (samples[index] + (next - samples[index]) * frac) * v.gain * kMasterVolume;
            v.positionSec += v.rate * secondsPerFrame;
        }
    }
    Limit(out, frames);
    if (muted_) std::fill(out, out + frames, 0.0f);
}

void AudioMixer::Limit(float* out, int frames) {
    // The gain falls at once to what keeps a peak at the ceiling and recovers exponentially.
    const float recovery = 1.0f - std::exp(-1.0f / (kReleaseSec * static_cast<float>(sampleRate_)));
    for (int i = 0; i < frames; ++i) {
        float sample = std::isfinite(out[i]) ? out[i] : 0.0f;
        limiterGain_ += (1.0f - limiterGain_) * recovery;
        float level = std::abs(sample) * limiterGain_;
        if (level > kCeiling) limiterGain_ = kCeiling / std::abs(sample);
        out[i] = std::clamp(sample * limiterGain_, -kCeiling, kCeiling);
    }
}

}  // namespace app
