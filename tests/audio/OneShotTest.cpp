// One-shot sounds and the word the engine gives of every sound started.
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

// Makes a clip of constant samples at 1000 a second, so its length is exact: 0.5 s gives 500
// samples, and 0 s would give an empty clip.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.5f), 1000);
}

// One reported start, copied out of the engine's SoundStart together with the frame count at the
// moment of the report.
struct Heard {
    std::string clip;
    float volume, pitch;
    bool loop;
    long long frame;
};

class OneShotTest : public HeadlessTest {
protected:
    // The observer goes in before the test body runs, so `heard` holds the body's starts from the
    // first one, in the order they were reported.
    void SetUp() override {
        HeadlessTest::SetUp();
        E().observers().soundStarted.push_back([this](const SoundStart& s) {
            heard.push_back({s.clip, s.volume, s.pitch, s.loop, Time::frameCount()});
        });
    }
    // Takes a fresh snapshot on each call; a voice that has ended is simply absent from the next
    // one.
    std::vector<AudioVoice> Voices() {
        std::vector<AudioVoice> voices;
        E().GetSystem<AudioSystem>().CollectVoices(voices);
        return voices;
    }
    std::vector<Heard> heard;
};

TEST_F(OneShotTest, AOneShotPlaysItsLengthOverItsPitchThroughASceneLoadThenEnds) {
    LoadBuildList({{"A", [] {}}, {"B", [] {}}});
    Step();
    AudioSystem::PlayOneShot(Clip("pop", 0.5f), 0.4f, 2);
    std::vector<AudioVoice> voices = Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->name, "pop");
    EXPECT_FLOAT_EQ(voices[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(voices[0].rate, 2.0f);
    EXPECT_DOUBLE_EQ(voices[0].timeSec, 0.0);

    E().LoadSceneNow(1);  // a click that loads the next level is heard whole
    // At 60 frames a second the 0.5 s clip at pitch 2 lasts 0.25 s, or 15 frames: these 6 and the
    // 9 below.
    Step(6);              // 0.1 s at pitch 2: 0.2 s of the clip
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_NEAR(Voices()[0].timeSec, 0.2, 1e-3);
    Step(9);  // 0.25 s in all: the clip is over
    EXPECT_TRUE(Voices().empty());
}

TEST_F(OneShotTest, NoClipOrAnEmptyOneIsNoSoundAndTheOldestGivesWayWhenTooManyPlay) {
    AudioSystem::PlayOneShot(nullptr);
    AudioSystem::PlayOneShot(AudioClip::Create("empty", {}, 1000));
    EXPECT_TRUE(Voices().empty());
    EXPECT_TRUE(heard.empty());
    // `<=` starts one sound more than the limit, n0 being the extra. No frame is stepped, so none
    // of these 1 s clips can run out; n0 is gone only because it was pushed out.
    for (size_t i = 0; i <= AudioSystem::kMaxOneShots; ++i) AudioSystem::PlayOneShot(Clip("n" + std::to_string(i), 1));
    std::vector<AudioVoice> voices = Voices();
    ASSERT_EQ(voices.size(), AudioSystem::kMaxOneShots);
    EXPECT_EQ(voices.front().clip->name, "n1");
    EXPECT_EQ(voices.back().clip->name, "n" + std::to_string(AudioSystem::kMaxOneShots));
}

TEST_F(OneShotTest, EverySoundStartedIsToldWithHowItPlays) {
    GameObject* go = GameObject::Create("Music");
    // The batch holds back the wake-up that AddComponent would otherwise do at once, so clip, loop
    // and volume are set before the source plays.
    E().BeginBatch();
    auto* music = go->AddComponent<AudioSource>();
    music->clip = Clip("loop", 1);
    music->loop = true;
    music->volume = 0.3f;
    E().EndBatch();  // wakes: plays on awake
    Step();
    AudioSystem::PlayOneShot(Clip("pop", 0.1f), 0.5f, 1.25f);
    music->Play();  // a restart is a start
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].clip, "loop");
    EXPECT_TRUE(heard[0].loop);
    EXPECT_FLOAT_EQ(heard[0].volume, 0.3f);
    EXPECT_EQ(heard[1].clip, "pop");
    EXPECT_FALSE(heard[1].loop);
    EXPECT_FLOAT_EQ(heard[1].pitch, 1.25f);
    EXPECT_EQ(heard[2].clip, "loop");
    // No Step lies between the one-shot and the restart, so both carry the same frame count.
    EXPECT_EQ(heard[2].frame, heard[1].frame);
}

}  // namespace
