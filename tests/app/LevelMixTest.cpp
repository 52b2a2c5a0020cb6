// Every sound of a level at once, as loud as the level plays them, through the mixer: the sum never
// clips, and the music is back at its own level once the rest has passed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/frontend/AudioMixer.h"
#include "sounds/SoundBank.h"

using app::AudioMixer;

namespace {

constexpr int kRate = 44100;

struct LevelSound {
    const char* clip;
    float volume;
    bool loop = false;
};

struct LevelMix {
    const char* level;
    std::vector<LevelSound> sounds;  // the first is the music
};

const LevelMix kLevels[] = {
    {"red light", {{"MusicRedLight", 0.8f, true}, {"DollSong", 1}, {"Gunshot", 1}, {"Gunshot", 1}, {"Click", 0.8f},
                   {"LoseStinger", 1}, {"WinStinger", 1}}},
    {"glass bridge", {{"MusicGlassBridge", 0.8f, true}, {"GlassCrack", 0.8f}, {"GlassShatter", 1},
                      {"GlassShatter", 1}, {"Jump", 1}, {"Land", 1}, {"Jump", 0.35f}, {"Land", 0.35f},
                      {"LoseStinger", 1}}},
    {"tug of war", {{"MusicTugOfWar", 0.8f, true}, {"RopeStrain", 0.8f, true}, {"RopeCreak", 0.8f},
                    {"TeamCheer", 1}, {"WinStinger", 1}}},
    {"marbles", {{"MusicMarbles", 0.8f, true}, {"MarbleRoll", 0.6f, true}, {"MarbleClack", 1}, {"MarbleClack", 1},
                 {"HandOpen", 0.9f}, {"HandOpen", 0.9f}, {"WinStinger", 1}}},
    {"honeycomb", {{"MusicHoneycomb", 0.8f, true}, {"NeedleScrape", 0.7f, true}, {"Crack", 1}, {"Crack", 1},
                   {"CandyBreak", 1}, {"LoseStinger", 1}}},
    {"crowd runner", {{"MusicCrowdRunner", 0.8f, true}, {"GatePopUp", 1}, {"GatePopDown", 1}, {"CountTick", 0.8f},
                      {"Punch", 1}, {"Punch", 1}, {"WinStinger", 1}}},
};

engine::AudioVoice Voice(const void* identity, const LevelSound& sound) {
    engine::AudioVoice voice;
    voice.source = identity;
    voice.playSerial = 1;
    voice.clip = sounds::Clip(sound.clip);
    voice.volume = sound.volume;
    voice.loop = sound.loop;
    return voice;
}

double Rms(const std::vector<float>& samples, size_t from) {
    double sum = 0;
    for (size_t i = from; i < samples.size(); ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(samples.size() - from));
}

}  // namespace

TEST(LevelMixTest, EverySoundOfALevelAtOnceNeverClipsAndTheMusicComesBackAfterwards) {
    for (const LevelMix& level : kLevels) {
        SCOPED_TRACE(level.level);
        std::vector<engine::AudioVoice> all, musicAlone;
        for (size_t i = 0; i < level.sounds.size(); ++i) {
            ASSERT_TRUE(sounds::Clip(level.sounds[i].clip)) << level.sounds[i].clip;
            all.push_back(Voice(&level.sounds[i], level.sounds[i]));
        }
        musicAlone.push_back(all.front());
        // The loops other than the music stop after a second; the one-shots are over by then.
        std::vector<engine::AudioVoice> afterASecond = {all.front()};
        const int second = kRate;

        AudioMixer mixer(kRate), reference(kRate);
        mixer.Update(all);
        reference.Update(musicAlone);
        std::vector<float> mixed(3 * second), music(3 * second);
        mixer.Mix(mixed.data(), second);
        mixer.Update(afterASecond);
        mixer.Mix(mixed.data() + second, 2 * second);
        reference.Mix(music.data(), 3 * second);

        float peak = 0;
        for (float s : mixed) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LE(peak, AudioMixer::kCeiling);
        EXPECT_GT(peak, 0.3f) << "the level's loud moments are heard";
        // The stingers have died away by 2.5 s; the limiter has let go.
        const size_t tail = static_cast<size_t>(2.5 * kRate);
        EXPECT_NEAR(Rms(mixed, tail), Rms(music, tail), 0.03 * Rms(music, tail));
    }
}
