// Variation: the small random differences between two plays of one sound (a pitch a little up or
// down), from a generator of its own so that sound never draws on the game's seeded Random.
#pragma once

#include <cstdint>

namespace sounds {

class Variation {
public:
    explicit Variation(std::uint32_t seed = 0x5eed) : state_(seed) {}

    /// A factor in [1 - spread, 1 + spread].
    float Around1(float spread) {
        state_ = state_ * 1664525u + 1013904223u;
        const float unit = static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
        return 1 + spread * (2 * unit - 1);
    }

private:
    std::uint32_t state_;
};

}  // namespace sounds
