/*
 * Feeds the mixer lists of voices through Update and checks the samples that Mix writes. At 1000
 * samples a second one sample is one millisecond, and the ramp's value equals its position in
 * seconds, so a lone voice's output divided by the master volume tells where that voice is. Each
 * list is the complete set: a voice left out of it fades away. Positions carry over from one Mix
 * to the next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/frontend/AudioMixer.h"

using app::AudioMixer;

namespace {

constexpr int kRate = 1000;  // mixer samples per second, small for readable numbers

// The source is only an identity here: tests pass the address of a local int, so it must never be
// dereferenced as an AudioSource. The same address with a new serial means a new play.
engine::AudioVoice Voice(const void* source, std::shared_ptr<engine::AudioClip> clip, float rate,
                         double timeSec = 0, bool loop = false, std::uint64_t serial = 1) {
    engine::AudioVoice v;
    v.source = static_cast<const engine::AudioSource*>(source);
    v.playSerial = serial;
    v.clip = std::move(clip);
    v.timeSec = timeSec;
    v.rate = rate;
    v.loop = loop;
    return v;
}

/// A ramp: sample i of the clip is i / 1000, one second at 1000 Hz.
std::shared_ptr<engine::AudioClip> Ramp() {
    std::vector<float> samples(1000);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / 1000.0f;
    return engine::AudioClip::Create("ramp", samples, 1000);
}

std::vector<float> Mix(AudioMixer& mixer, int frames) {
    // The filler lies far outside the expected levels, so a sample Mix failed to write stands out.
    std::vector<float> out(static_cast<size_t>(frames), -9.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(AudioMixerTest, AVoicePlaysItsClipAtItsRate) {
    int a = 0, b = 0;
    auto ramp = Ramp();
    AudioMixer mixer(kRate);
    mixer.Update({Voice(&a, ramp, 1), Voice(&b, ramp, 2, 0.5)});
    std::vector<float> out = Mix(mixer, 3);
    const float k = AudioMixer::kMasterVolume;
    // Voice a: 0, 0.001, 0.002; voice b from 0.5 s at double speed: 0.5, 0.502, 0.504.
    EXPECT_NEAR(out[0], k * (0.0f + 0.5f), 1e-5);
    EXPECT_NEAR(out[1], k * (0.001f + 0.502f), 1e-5);
    EXPECT_NEAR(out[2], k * (0.002f + 0.504f), 1e-5);
}

TEST(AudioMixerTest, AVoiceKeepsItsOwnPositionUntilTheGameMovesItAndStopsWithItsSource) {
    int a = 0;
    auto ramp = Ramp();
    AudioMixer mixer(kRate);
    mixer.Update({Voice(&a, ramp, 1)});
    Mix(mixer, 100);
    mixer.Update({Voice(&a, ramp, 1, 0.12)});  // close to where the mixer is: no jump
    // A hundred samples brought the voice to 0.1 s. The game's 0.12 s is near enough to be
    // ignored, so 0.1 is heard.
    EXPECT_NEAR(Mix(mixer, 1)[0], AudioMixer::kMasterVolume * 0.1f, 1e-5);
    mixer.Update({Voice(&a, ramp, 1, 0.8)});  // moved: follow the game
    EXPECT_NEAR(Mix(mixer, 1)[0], AudioMixer::kMasterVolume * 0.8f, 1e-5);
    mixer.Update({Voice(&a, ramp, 1, 0.0, false, 2)});  // played again: from its start, the old play fading
    std::vector<float> restart = Mix(mixer, 60);
    // The new play starts at 0, so this level can only come from the old play, still near 0.8.
    EXPECT_GT(restart[0], AudioMixer::kMasterVolume * 0.5f);
    EXPECT_NEAR(restart[59], AudioMixer::kMasterVolume * 0.059f, 1e-3) << "the new play alone";
    mixer.Update({});
    std::vector<float> stop = Mix(mixer, 80);
    // The ramp itself rises, so a falling output shows the fade outpacing it. The strict
    // comparison also means the fade may not settle on one value within these 80 samples.
    for (size_t i = 1; i < stop.size(); ++i) EXPECT_LT(stop[i], stop[i - 1]) << "fades out, no step: " << i;
    EXPECT_LT(stop.back(), 1e-4f);
    mixer.Update({});
    EXPECT_EQ(Mix(mixer, 1)[0], 0.0f) << "gone";
}

TEST(AudioMixerTest, GameSpeedZeroHoldsTheVoiceAndTheEndOfAClipEndsIt) {
    int a = 0;
    auto ramp = Ramp();
    AudioMixer mixer(kRate);
    mixer.Update({Voice(&a, ramp, 0, 0.5)});  // paused beneath an advertisement
    std::vector<float> held = Mix(mixer, 4);
    EXPECT_NEAR(held[0], held[3], 1e-6);

    mixer.Update({Voice(&a, ramp, 1, 0.998)});
    // From 0.998 s only samples 998 and 999 remain; the next two must be exact silence.
    std::vector<float> end = Mix(mixer, 4);
    EXPECT_GT(end[1], 0);
    EXPECT_EQ(end[2], 0.0f);
    EXPECT_EQ(end[3], 0.0f);
}

TEST(AudioMixerTest, ALoudSumIsTurnedDownToTheCeilingAndComesBackWhenItPasses) {
    int a = 0, b = 0, quiet = 0;
    auto loud = engine::AudioClip::Create("loud", std::vector<float>(10, 1.0f), 1000);
    auto soft = engine::AudioClip::Create("soft", std::vector<float>(10, 0.25f), 1000);
    AudioMixer mixer(kRate);
    // The three voices sum to 1 + 1 + 0.25 = 2.25 before the master volume. Each ten-sample clip
    // wraps many times within the 200 frames.
    mixer.Update({Voice(&a, loud, 1, 0, true), Voice(&b, loud, 1, 0, true), Voice(&quiet, soft, 1, 0, true)});
    std::vector<float> out = Mix(mixer, 200);  // 1.8 together, through the loops' seams
    for (float s : out) EXPECT_LE(s, AudioMixer::kCeiling);
    EXPECT_NEAR(out.back(), AudioMixer::kCeiling, 0.01f) << "held at the ceiling, not far below";
    mixer.Update({Voice(&quiet, soft, 1, 0, true)});
    // The level recovers gradually, so four release times pass before it is measured.
    Mix(mixer, static_cast<int>(4 * AudioMixer::kReleaseSec * kRate));
    EXPECT_NEAR(Mix(mixer, 1)[0], AudioMixer::kMasterVolume * 0.25f, 0.01f) << "the quiet loop at its own level again";
}

TEST(AudioMixerTest, MutedTheMixerWritesSilenceWhileItsVoicesPlayOn) {
    int a = 0;
    auto ramp = Ramp();
    AudioMixer mixer(kRate);
    mixer.Update({Voice(&a, ramp, 1)});
    mixer.set_muted(true);
    for (float s : Mix(mixer, 300)) EXPECT_EQ(s, 0.0f);
    mixer.set_muted(false);
    // The 300 muted samples still moved the voice on, to 0.3 s.
    EXPECT_NEAR(Mix(mixer, 1)[0], AudioMixer::kMasterVolume * 0.3f, 1e-3) << "where the game is now";
}
