/*
 * Computes a particle effect from its start time, stop time and the clock, storing no particles.
 * EmissionEnd folds looping, duration and Stop into one end time, which the playing and alive
 * checks, time and GetParticles share. Directions come from hashing the seed with the particle's
 * index, so a particle keeps its path between calls.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace engine {

namespace {

/// A well-mixed 32-bit hash (the finaliser of MurmurHash3).
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays in [0, 1) and never
// rounds up to 1.
float Unit(std::uint32_t h) { return static_cast<float>(h >> 8) / static_cast<float>(1u << 24); }

/// A direction spread evenly over the sphere, fixed for the particle's index.
Vector3 Direction(std::uint32_t seed, std::int64_t index) {
    std::uint32_t h = Mix(seed * 0x9e3779b9u ^ static_cast<std::uint32_t>(index));
    // Equal slices of z cover equal areas of a sphere, so a uniform z does not crowd the poles.
    float z = Unit(h) * 2 - 1;
    float phi = Unit(Mix(h)) * 2 * Mathf::PI;
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

}  // namespace

double ParticleSystem::Now() const { return Engine::Current().clock().time; }

void ParticleSystem::OnEnable() {
    All().Add(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    All().Remove(this);
    played_ = false;
}

void ParticleSystem::Play() {
    played_ = true;
    stopped_ = false;
    startTime_ = Now();
}

void ParticleSystem::Stop() {
    // A second Stop must not move stopTime_ later, which would lengthen the emission.
    if (!isPlaying()) return;
    stopped_ = true;
    stopTime_ = Now();
}

double ParticleSystem::EmissionEnd() const {
    double end = loop ? std::numeric_limits<double>::infinity() : startTime_ + std::max(duration, 0.0f);
    return stopped_ ? std::min(end, stopTime_) : end;
}

bool ParticleSystem::isPlaying() const { return played_ && Now() < EmissionEnd(); }

bool ParticleSystem::isAlive() const { return played_ && Now() < EmissionEnd() + std::max(startLifetime, 0.0f); }

float ParticleSystem::time() const {
    if (!played_) return 0;
    double t = std::min(Now(), EmissionEnd()) - startTime_;
    if (loop && duration > 0) t = std::fmod(t, static_cast<double>(duration));
    return static_cast<float>(t);
}

void ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    if (!played_ || !(emissionRate > 0) || !(startLifetime > 0)) return;
    const double now = Now();
    // Particle i leaves at startTime_ + i / emissionRate, before emission ends, and lives startLifetime seconds.
    auto last = static_cast<std::int64_t>(std::floor((now - startTime_) * emissionRate));
    const double end = EmissionEnd();
    // An infinite end cannot be cast to an integer. The particle due exactly at the end is left
    // out: 5 s at 20 a second gives ceil(100) - 1 = 99.
    if (std::isfinite(end))
        last = std::min(last, static_cast<std::int64_t>(std::ceil((end - startTime_) * emissionRate)) - 1);
    // With 3 s elapsed, a 1 s lifetime and 20 a second, first is 40 and last 60; particle 40 is
    // exactly 1 s old, so the age test below drops it.
    auto first = static_cast<std::int64_t>(std::ceil((now - startLifetime - startTime_) * emissionRate));
    first = std::max<std::int64_t>({first, 0, last - kMaxParticles + 1});
    const Vector3 origin = transform().position();
    for (std::int64_t i = first; i <= last; ++i) {
        double age = now - (startTime_ + static_cast<double>(i) / emissionRate);
        if (age < 0 || age >= startLifetime) continue;
        float life = static_cast<float>(age / startLifetime);
        Color c = startColor;
        c.a *= 1 - life;
        out.push_back({origin + Direction(randomSeed, i) * (startSpeed * static_cast<float>(age)), c, startSize});
    }
}

}  // namespace engine
