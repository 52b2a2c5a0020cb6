// AudioClip: a sound as mono samples at a sample rate, shared by the sources that play it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    std::string name;
    /// Mono samples in [-1, 1]. The desktop front end reads them from its audio thread while the
    /// clip plays: leave a clip's samples alone once a source has it.
    std::vector<float> samples;
    /// Samples per second (Hz).
    int frequency = 44100;

    /// Seconds of sound at pitch 1.
    float length() const {
        return frequency > 0 ? static_cast<float>(static_cast<double>(samples.size()) / frequency) : 0.0f;
    }

    /// A clip of `seconds` at `frequency` samples per second whose sample at time t is fn(t)
    /// (t in seconds from the start), clamped to [-1, 1]. Bad sizes are logged as errors and give
    /// an empty clip, which no source plays.
    static std::shared_ptr<AudioClip> Generate(std::string name, float seconds, int frequency,
                                               const std::function<float(float tSec)>& fn);
    /// A clip of given samples; the same checks as Generate.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int frequency);
};

}  // namespace engine
