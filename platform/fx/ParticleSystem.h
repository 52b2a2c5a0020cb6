// ParticleSystem: a simple burst of particles, described as data the front end draws.
//
// While playing it emits `emissionRate` particles a second for `duration` seconds (for ever when
// looping). Each particle flies from the object's position in its own fixed direction at
// `startSpeed`, keeps `startSize` and fades from `startColor` to transparent over `startLifetime`.
// Everything follows game time, so the effect stands still while the game is paused, and the
// particles are computed from the elapsed time on demand: nothing is stepped per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;  // world units
    Color color;
    float size = 0;    // world units
};

class ParticleSystem : public Component {
public:
    /// Seconds of emission per cycle.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    Color startColor = Color::white();
    float startLifetime = 1;   // seconds
    float startSpeed = 2;      // world units per second
    float startSize = 0.2f;    // world units
    float emissionRate = 20;   // particles per second
    /// Picks the particles' directions; effects with the same seed look alike.
    std::uint32_t randomSeed = 1;

    /// Starts emitting from the beginning (restarting a running effect).
    void Play();
    /// Stops emitting; particles already out live out their lifetime.
    void Stop();
    /// Emitting: since Play, until Stop, and for `duration` seconds unless looping.
    bool isPlaying() const;
    /// Playing, or particles of it still in the air.
    bool isAlive() const;
    /// Seconds since Play within the current cycle; 0 when it never played.
    float time() const;

    /// Appends the particles alive now, in world space.
    void GetParticles(std::vector<Particle>& out) const;

    /// The effects on active objects, enabled and not being destroyed, in the order they were
    /// created, whether or not they have particles out: for the front end to draw.
    static ComponentRegistry<ParticleSystem>& All() { return ComponentRegistry<ParticleSystem>::Current(); }

    void OnEnable() override;
    void OnDisable() override;

    /// At most this many particles are alive at once; the oldest are dropped first.
    static constexpr int kMaxParticles = 1000;

private:
    double Now() const;
    /// Game time at which emission ends (or ended).
    double EmissionEnd() const;

    bool played_ = false;
    double startTime_ = 0;
    double stopTime_ = 0;
    bool stopped_ = false;
};

}  // namespace engine
