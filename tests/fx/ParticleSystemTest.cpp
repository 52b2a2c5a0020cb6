/*
 * Runs a particle effect on simulated time and checks its life cycle: playing, stopped with
 * particles still in the air, then dead. MakeEffect builds each effect with the same round
 * numbers, so ages, distances and alpha can be worked out by hand. Playing and being alive are
 * separate states, and the tests rely on the gap between them.
 */
#include <vector>

#include "platform/fx/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

class ParticleSystemTest : public HeadlessTest {
protected:
    ParticleSystem& MakeEffect(bool loop, bool playOnAwake = false) {
        GameObject* go = GameObject::Create("HitEffect");
        go->transform().set_position({1, 2, 3});
        // The batch spans the field writes, so playOnAwake is already set when the component
        // wakes.
        E().BeginBatch();
        ParticleSystem* p = go->AddComponent<ParticleSystem>();
        p->loop = loop;
        p->playOnAwake = playOnAwake;
        p->duration = 1;
        p->startLifetime = 0.5f;
        // One particle every 0.1 s, each living 0.5 s.
        p->emissionRate = 10;
        p->startSpeed = 4;
        p->startColor = Color(1, 0, 0, 1);
        E().EndBatch();
        return *p;
    }
    static std::vector<Particle> Particles(const ParticleSystem& p) {
        std::vector<Particle> out;
        p.GetParticles(out);
        return out;
    }
};

TEST_F(ParticleSystemTest, AOneShotEffectStopsPlayingAfterItsDurationAndFadesOut) {
    ParticleSystem& hit = MakeEffect(/*loop=*/false);
    hit.Play();
    Simulate(0.9);
    EXPECT_TRUE(hit.isPlaying());
    // Now at 1.1 s, past the 1 s duration, yet particles emitted after 0.6 s are still alive.
    Simulate(0.2);
    EXPECT_FALSE(hit.isPlaying());
    EXPECT_TRUE(hit.isAlive()) << "its last particles are still in the air";
    EXPECT_FALSE(Particles(hit).empty());
    // At 1.6 s even a particle emitted at 1 s has outlived its 0.5 s.
    Simulate(0.5);
    EXPECT_FALSE(hit.isAlive());
    EXPECT_TRUE(Particles(hit).empty());
}

TEST_F(ParticleSystemTest, ALoopingEffectPlaysUntilStopped) {
    ParticleSystem& smoke = MakeEffect(/*loop=*/true);
    smoke.Play();
    Simulate(3.0);
    EXPECT_TRUE(smoke.isPlaying());
    smoke.Stop();
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_TRUE(smoke.isAlive());
}

TEST_F(ParticleSystemTest, ParticlesFlyOutFromTheObjectAndFadeFromTheStartColour) {
    ParticleSystem& hit = MakeEffect(/*loop=*/false);
    hit.Play();
    Simulate(0.45);
    std::vector<Particle> particles = Particles(hit);
    ASSERT_EQ(particles.size(), 5u);  // emitted at 0, 0.1, 0.2, 0.3 and 0.4 s
    // Emitted at 0 s, so its age is 0.45 s: 1.8 units travelled and alpha down to 0.1.
    const Particle& oldest = particles.front();
    EXPECT_NEAR(Vector3::Distance(oldest.position, {1, 2, 3}), 4 * 0.45f, 1e-3f);
    EXPECT_FLOAT_EQ(oldest.color.r, 1.0f);
    EXPECT_NEAR(oldest.color.a, 1 - 0.45f / 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(oldest.size, 0.2f);
}

TEST_F(ParticleSystemTest, AnEffectStandsStillWhileTheGameIsPaused) {
    ParticleSystem& hit = MakeEffect(/*loop=*/false);
    hit.Play();
    Simulate(0.5);
    Time::set_timeScale(0);
    // Five unpaused seconds would end the effect; at time scale 0 it stays at 0.5 s.
    Simulate(5.0);
    EXPECT_TRUE(hit.isPlaying());
    EXPECT_NEAR(hit.time(), 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAClonedEffect) {
    ParticleSystem& effect = MakeEffect(/*loop=*/false, /*playOnAwake=*/true);
    EXPECT_TRUE(effect.isPlaying());
    effect.gameObject().SetActive(false);
    EXPECT_FALSE(effect.isAlive()) << "deactivating clears the effect";
}

}  // namespace
