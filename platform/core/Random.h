// Random: the engine's one seeded generator.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 1) : gen_(seed) {}
    void Seed(std::uint32_t seed) { gen_.seed(seed); }
    /// Uniform in [min, max], both bounds included (inverted bounds: in [max, min]).
    float Range(float min, float max);
    /// Uniform in [min, max): excludes max, yields min when both are equal.
    /// Inverted bounds (min > max) mirror this: the draw lies in (max, min], so Range(5, 2) is 3, 4 or 5.
    int Range(int min, int max);
    /// Uniform in [0, 1].
    float value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 gen_;
};

namespace Random {
void InitState(std::uint32_t seed);
float Range(float min, float max);
int Range(int min, int max);
float value();
}  // namespace Random

}  // namespace engine
