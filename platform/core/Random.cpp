#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace engine {

// Written out by hand rather than with std distributions so that a seed gives the same game on
// every standard library.
float RandomGenerator::Range(float min, float max) {
    double u = static_cast<double>(gen_()) / static_cast<double>(std::mt19937::max());
    float v = static_cast<float>(min + (static_cast<double>(max) - min) * u);
    if (min <= max) return v < min ? min : (v > max ? max : v);
    return v < max ? max : (v > min ? min : v);
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    std::uint64_t span = min < max ? static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min)
                                   : static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    // Two draws in a fixed order (the operands of one expression would be unsequenced).
    std::uint64_t high = gen_();
    std::uint64_t low = gen_();
    std::uint64_t wide = (high << 32) | low;
    auto offset = static_cast<std::int64_t>(wide % span);
    return min < max ? static_cast<int>(min + offset) : static_cast<int>(min - offset);
}

namespace Random {
void InitState(std::uint32_t seed) { Engine::Current().random().Seed(seed); }
float Range(float min, float max) { return Engine::Current().random().Range(min, max); }
int Range(int min, int max) { return Engine::Current().random().Range(min, max); }
float value() { return Engine::Current().random().value(); }
}  // namespace Random

}  // namespace engine
