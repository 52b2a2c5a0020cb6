/*
 * Checks how a source's playing state, position and mixer voice follow game time, and how clips
 * are made from functions and samples. MakeSource builds a source on a new object; a test then
 * plays or changes it, moves the game on with Step or Simulate, and reads the source itself or the
 * voices that AudioSystem collects. Play lengths are measured from within the game's updates by
 * SongStarter, against a table of clip lengths and pitches. Pausing is tested by setting the time
 * scale to 0.
 */
#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

std::shared_ptr<AudioClip> Tone(float seconds) {
    return AudioClip::Generate("tone", seconds, 8000, [](float t) { return std::sin(2 * 3.14159265f * 440 * t); });
}

/// Starts its source in its first Update, as the doll starts its song, and notes the game time.
class SongStarter : public Component {
public:
    AudioSource* source = nullptr;
    // Negative means not started yet, which no game time from 0 up can be mistaken for.
    float startedAt = -1;
    void Update() override {
        // Play rewinds a source that is already playing, so without this guard the song would
        // start over each frame and not end.
        if (startedAt >= 0) return;
        source->Play();
        startedAt = Time::time();
    }
};

class AudioSourceTest : public HeadlessTest {
protected:
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, float pitch = 1, bool playOnAwake = false) {
        GameObject* go = GameObject::Create("Doll");
        E().BeginBatch();  // as in a scene builder: fields are set before the source wakes
        AudioSource* s = go->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->pitch = pitch;
        s->playOnAwake = playOnAwake;
        // The source wakes here, not in AddComponent, so a playOnAwake source finds its clip and
        // pitch already set. Tests read isPlaying straight after this without a Step.
        E().EndBatch();
        return *s;
    }
    std::vector<AudioVoice> Voices() {
        std::vector<AudioVoice> voices;
        E().GetSystem<AudioSystem>().CollectVoices(voices);
        return voices;
    }
};

struct PlayCase {
    float clipSec;
    float pitch;
    double playsForSec;
};

class PlayLengthTest : public AudioSourceTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayLengthTest, AClipPlaysForItsLengthOverItsPitchInGameTime) {
    const PlayCase& k = GetParam();
    AudioSource& song = MakeSource(Tone(k.clipSec), k.pitch);
    SongStarter* starter = song.gameObject().AddComponent<SongStarter>();
    starter->source = &song;
    Step();
    // The loop below gives up at 60 s of game time, so a song that does not stop fails on its
    // length instead of hanging the test.
    ASSERT_TRUE(song.isPlaying());
    while (song.isPlaying() && Time::time() < 60) Step();
    EXPECT_NEAR(Time::time() - starter->startedAt, k.playsForSec, 1e-3);
    EXPECT_FLOAT_EQ(song.time(), 0.0f) << "a finished source rewinds";
}

INSTANTIATE_TEST_SUITE_P(Table, PlayLengthTest,
                         ::testing::Values(PlayCase{5.0f, 2.0f, 2.5}, PlayCase{5.0f, 1.0f, 5.0},
                                           PlayCase{2.0f, 0.5f, 4.0}, PlayCase{3.0f, 1.8f, 3.0 / 1.8}));

TEST_F(AudioSourceTest, ThePositionAdvancesAtPitchTimesGameTime) {
    AudioSource& song = MakeSource(Tone(5.0f), 2.0f);
    song.Play();
    Simulate(1.0);
    EXPECT_NEAR(song.time(), 2.0f, 1e-3f);
    // A new pitch applies only from here on: 1 s at 2 gives 2.0, and another second at 0.5 brings
    // it to 2.5.
    song.pitch = 0.5f;
    Simulate(1.0);
    EXPECT_NEAR(song.time(), 2.5f, 1e-3f);
    Time::set_timeScale(0);
    Simulate(1.0);
    EXPECT_NEAR(song.time(), 2.5f, 1e-3f) << "the song holds while the game is paused";
    EXPECT_TRUE(song.isPlaying());
}

TEST_F(AudioSourceTest, ASourceWithoutAClipNeverPlays) {
    AudioSource& silent = MakeSource(nullptr, 1, /*playOnAwake=*/true);
    EXPECT_FALSE(silent.isPlaying());
    silent.Play();
    Simulate(1.0);
    EXPECT_FALSE(silent.isPlaying());
    EXPECT_FLOAT_EQ(silent.time(), 0.0f);
    EXPECT_TRUE(Voices().empty());

    // Unlike the null clip above, this one exists but lasts 0 s.
    silent.clip = AudioClip::Generate("nothing", 0.0f, 8000, {});
    silent.Play();
    EXPECT_FALSE(silent.isPlaying()) << "an empty clip does not play either";
}

TEST_F(AudioSourceTest, TakingTheClipAwayStopsTheSource) {
    AudioSource& song = MakeSource(Tone(5.0f));
    song.Play();
    Step();
    // The source counts as stopped at once, before a frame has run. The Step after it lets a frame
    // pass without a clip before a new one is given.
    song.clip = nullptr;
    EXPECT_FALSE(song.isPlaying());
    Step();
    song.clip = Tone(5.0f);
    EXPECT_FALSE(song.isPlaying()) << "it does not resume by itself";
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAroundAndKeepsPlaying) {
    AudioSource& song = MakeSource(Tone(1.0f));
    song.loop = true;
    song.Play();
    // 2.5 s through a 1 s clip wraps twice and leaves 0.5 s.
    Simulate(2.5);
    EXPECT_TRUE(song.isPlaying());
    EXPECT_NEAR(song.time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartAndStopRewinds) {
    AudioSource& crack = MakeSource(Tone(1.0f));
    crack.Play();
    Simulate(0.5);
    // isPlaying stays true across a restart, so the serial is what shows that Play was called
    // again.
    std::uint64_t serial = crack.playSerial();
    crack.Play();
    EXPECT_FLOAT_EQ(crack.time(), 0.0f);
    EXPECT_EQ(crack.playSerial(), serial + 1);
    Simulate(0.25);
    crack.Stop();
    EXPECT_FALSE(crack.isPlaying());
    EXPECT_FLOAT_EQ(crack.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheSourceWhenItWakes) {
    AudioSource& eager = MakeSource(Tone(1.0f), 1, /*playOnAwake=*/true);
    AudioSource& quiet = MakeSource(Tone(1.0f), 1, /*playOnAwake=*/false);
    EXPECT_TRUE(eager.isPlaying());
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioSourceTest, DisablingASourceStopsIt) {
    AudioSource& song = MakeSource(Tone(5.0f));
    song.Play();
    Step();
    song.gameObject().SetActive(false);
    EXPECT_FALSE(song.isPlaying());
    Step();
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, TheMixerSeesEveryPlayingSourceWithItsClipPositionAndRate) {
    AudioSource& song = MakeSource(Tone(5.0f), 1.5f);
    MakeSource(Tone(5.0f));  // not playing: not a voice
    song.volume = 0.25f;
    song.Play();
    Simulate(1.0);
    std::vector<AudioVoice> voices = Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].source, &song);
    EXPECT_EQ(voices[0].clip, song.clip);
    EXPECT_NEAR(voices[0].timeSec, 1.5, 1e-3);
    EXPECT_FLOAT_EQ(voices[0].rate, 1.5f);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
    // The rate is pitch times time scale, 1.5 * 1 before and 1.5 * 0 now. A paused source stays in
    // the list at rate 0, which the index below relies on.
    Time::set_timeScale(0);
    EXPECT_FLOAT_EQ(Voices()[0].rate, 0.0f);
}

TEST_F(AudioSourceTest, GenerateSamplesAFunctionOfTime) {
    // 0.5 s at 1000 Hz makes 500 samples, sample i taken at i / 1000 s. Sample 250 is 0.25 * 6 - 1
    // = 0.5; sample 499 would be 1.994 and is cut to 1.
    auto clip = AudioClip::Generate("ramp", 0.5f, 1000, [](float t) { return t * 6 - 1; });
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    ASSERT_EQ(clip->samples.size(), 500u);
    EXPECT_FLOAT_EQ(clip->samples[0], -1.0f);
    EXPECT_FLOAT_EQ(clip->samples[250], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples[499], 1.0f) << "clamped to [-1, 1]";
}

TEST_F(AudioSourceTest, AClipOfImpossibleSizeIsAnErrorAndStaysEmpty) {
    auto clip = AudioClip::Generate("bad", -1.0f, 8000, {});
    EXPECT_TRUE(clip->samples.empty());
    EXPECT_FLOAT_EQ(clip->length(), 0.0f);
    // A rate of 0 would make the length a division by zero; it has to come out as 0.
    EXPECT_FLOAT_EQ(AudioClip::Create("mute", {0.1f, 0.2f}, 0)->length(), 0.0f);
    EXPECT_EQ(CountLog("AudioClip \"bad\": cannot make -1 s at 8000 Hz"), 1);
    EXPECT_EQ(CountLog("AudioClip \"mute\": cannot take 2 samples at 0 Hz"), 1);
}

}  // namespace
