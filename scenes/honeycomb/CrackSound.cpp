#include "scenes/honeycomb/CrackSound.h"

#include <cmath>
#include <cstdint>

namespace scenes::honeycomb {

namespace {

constexpr int kSampleRateHz = 22050;
constexpr float kLengthSec = 0.06f;

}  // namespace

std::shared_ptr<engine::AudioClip> CrackSound() {
    static const std::shared_ptr<engine::AudioClip> clip = [] {
        // A burst of noise (a fixed pseudo-random sequence, so every run sounds the same) with a
        // sharp attack and a quick decay, over a faint high click.
        std::uint32_t noise = 12345;
        return engine::AudioClip::Generate("Crack", kLengthSec, kSampleRateHz, [&noise](float t) {
            noise = noise * 1664525u + 1013904223u;
            float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2 - 1;
            float envelope = std::min(1.0f, t / 0.002f) * std::exp(-70 * t);
            return 0.5f * envelope * (white + 0.4f * std::sin(6.2831853f * 3200 * t));
        });
    }();
    return clip;
}

}  // namespace scenes::honeycomb
