/*
 * Makes clips by sampling a function or by taking ready samples, and passes each sample through
 * CleanSample so that what is stored is finite and in range. Both makers check rate and length
 * first; a refused request still returns a named clip without samples, so callers get an object
 * either way.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace engine {

namespace {

/// Longest clip accepted: ten minutes of sound.
constexpr double kMaxSeconds = 600;

// The finite test comes first because clamping does not remove NaN. Infinities turn into silence,
// not full loudness.
float CleanSample(float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Generate(std::string name, float seconds, int frequency,
                                               const std::function<float(float tSec)>& fn) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    if (frequency <= 0 || !(seconds >= 0 && seconds <= kMaxSeconds)) {
        Debug::LogError(fmt::format("AudioClip \"{}\": cannot make {} s at {} Hz", clip->name, seconds, frequency));
        return clip;
    }
    clip->frequency = frequency;
    // Rounded to the nearest whole sample: 0.5 s at 44100 Hz gives 22050.
    auto count = static_cast<size_t>(std::llround(static_cast<double>(seconds) * frequency));
    clip->samples.resize(count, 0.0f);
    // Without a function the clip keeps its full length and stays silent.
    if (fn)
        for (size_t i = 0; i < count; ++i)
            clip->samples[i] = CleanSample(fn(static_cast<float>(static_cast<double>(i) / frequency)));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // The rate is tested first, so the division never sees zero.
    if (frequency <= 0 || static_cast<double>(samples.size()) / frequency > kMaxSeconds) {
        Debug::LogError(fmt::format("AudioClip \"{}\": cannot take {} samples at {} Hz", clip->name, samples.size(),
                                    frequency));
        return clip;
    }
    clip->frequency = frequency;
    for (float& s : samples) s = CleanSample(s);
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace engine
