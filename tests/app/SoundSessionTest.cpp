// What a player hears, read from the trace of game sessions on the real build list: each level's
// bot run hears the level's own sounds and its win stinger as the page shows; a held press that
// breaks the candy hears it break and the lose stinger.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/session/GameContent.h"
#include "app/session/GameSession.h"
#include "levels/red_light/GhostConrtoller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "scenes/BuildList.h"
#include "scenes/LevelSounds.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"
#include "scenes/honeycomb/HoneycombScene.h"
#include "scenes/marbles/MarblesScene.h"
#include "scenes/red_light/RedLightScene.h"
#include "scenes/tug_of_war/TugOfWarScene.h"

namespace {

// Plays levels headlessly and judges their sound by what the session recorded. PlayToResult runs
// one session to its result with a trace file, and SoundsOf then reduces that file to clip names
// and frame numbers in the order they were written. The tests look at which clips occur, which
// come first and last, and whether the last falls in the frame the run ended. The music test is
// the exception: it keeps its own session and reads the live volume between frames, because a fade
// is not a separate sound line.
struct SoundLine {
    std::string clip;
    long long frame;
};

/// The sound lines of a trace, in order.
std::vector<SoundLine> SoundsOf(const app_testing::ScratchFile& trace) {
    std::vector<SoundLine> sounds;
    for (const std::string& text : trace.Lines()) {
        // Every line must be valid JSON, as parse throws otherwise; lines of other types are
        // skipped.
        nlohmann::json line = nlohmann::json::parse(text);
        if (line["type"] == "sound") sounds.push_back({line["clip"], line["frame"]});
    }
    return sounds;
}

class SoundSessionTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ResetProcess(); }

    /// Plays `sceneName` to its result page; the sounds the trace heard, and the frame the page showed.
    std::vector<SoundLine> PlayToResult(const char* sceneName, app::SessionOptions options, long long& resultFrame) {
        // These four settings replace whatever the caller passed, so a test only chooses who
        // plays: the bot or an input script.
        options.level = scenes::BuildIndexOf(sceneName);
        options.tracePath = trace.path();
        options.untilResult = true;
        options.secondsLimit = 400;
        {
            // The inner block ends the session before the trace is read, so the file is no longer
            // in use by its writer. The frame count is taken while the session still lives.
            app::GameSession session(std::move(options), app::GameContent::Game());
            engine::Log::SetEchoToStderr(false);
            while (!session.finished()) session.FixedFrame();
            resultFrame = engine::Engine::Current().clock().frameCount;
            session.Finish();
        }
        return SoundsOf(trace);
    }

    // One file serves every run in a test. SoundsOf copies out what it reads, so an earlier result
    // does not depend on the file afterwards.
    app_testing::ScratchFile trace{"sounds.jsonl"};
};

// A table row of expectations, distinct from scenes::LevelSounds, the component whose music the
// volume test reads.
struct LevelSounds {
    const char* sceneName;
    std::vector<std::string> heard;
};

// The first clip of each row must be the very first sound of the run. The others only have to
// occur somewhere, in any order and any number.
const LevelSounds kLevels[] = {
    {scenes::red_light::kSceneName, {"MusicRedLight", "Click", "DollSong"}},
    {scenes::glass_bridge::kSceneName, {"MusicGlassBridge", "Click", "Jump", "Land", "GlassCrack", "GlassShatter"}},
    {scenes::tug_of_war::kSceneName, {"MusicTugOfWar", "Click", "RopeStrain", "RopeCreak", "TeamCheer"}},
    {scenes::marbles::kSceneName, {"MusicMarbles", "Click", "HandOpen", "MarbleRoll", "MarbleClack"}},
    {scenes::honeycomb::kSceneName, {"MusicHoneycomb", "Click", "NeedleScrape", "Crack"}},
    {scenes::crowd_runner::kSceneName, {"MusicCrowdRunner", "Click", "GatePopUp", "CountTick", "Punch"}},
};

}  // namespace

TEST_F(SoundSessionTest, EachLevelsBotHearsItsSoundsAndTheWinStingerAsThePageShows) {
    for (const LevelSounds& level : kLevels) {
        SCOPED_TRACE(level.sceneName);
        app::SessionOptions options;
        options.autoplay = true;
        long long resultFrame = 0;
        std::vector<SoundLine> sounds = PlayToResult(level.sceneName, std::move(options), resultFrame);
        // TearDown runs only after the whole loop, so each level's process state is cleared here
        // before the next one starts.
        engine::ResetProcess();
        std::set<std::string> heard;
        for (const SoundLine& s : sounds) heard.insert(s.clip);
        for (const std::string& clip : level.heard) EXPECT_TRUE(heard.count(clip)) << clip;
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front().clip, level.heard.front()) << "the music from the scene's load";
        EXPECT_EQ(sounds.back().clip, "WinStinger");
        EXPECT_EQ(sounds.back().frame, resultFrame);
        EXPECT_FALSE(heard.count("LoseStinger"));
    }
}

TEST_F(SoundSessionTest, ACandyPressedTooLongBreaksAudiblyAndTheLoseStingerFollows) {
    // No autoplay here: the level's start script, with one long hold appended, is all the input
    // there is.
    app::SessionOptions options;
    options.input = app::ParseInputScript(std::string(scenes::honeycomb::kStartScript) + "0.5 hold 540 960 30\n",
                                          "press.txt");
    long long resultFrame = 0;
    std::vector<SoundLine> sounds = PlayToResult(scenes::honeycomb::kSceneName, std::move(options), resultFrame);
    // Cracks are dropped so that one sounding between the break and the stinger does not matter:
    // CandyBreak, Crack, LoseStinger still ends in the expected pair. The frame check below uses
    // the unfiltered list.
    std::vector<std::string> last;
    for (const SoundLine& s : sounds)
        if (s.clip != "Crack") last.push_back(s.clip);
    // Without two entries, the index size() - 2 would wrap around.
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[last.size() - 2], "CandyBreak");
    EXPECT_EQ(last.back(), "LoseStinger");
    EXPECT_EQ(sounds.back().frame, resultFrame);
}

TEST_F(SoundSessionTest, TheMusicDipsWhileTheDollSingsAndFadesOutAtTheResult) {
    app::SessionOptions options;
    options.level = scenes::BuildIndexOf(scenes::red_light::kSceneName);
    options.autoplay = true;
    app::GameSession session(std::move(options), app::GameContent::Game());
    engine::Log::SetEchoToStderr(false);
    // Both pointers are borrowed from the loaded level, so they are good only while this session
    // keeps that level alive.
    auto* sounds = engine::GameObject::Find("Sound")->GetComponent<scenes::LevelSounds>();
    auto* song = engine::GameObject::Find("Doll")->GetComponent<GhostConrtoller>()->sound.get();
    const float full = scenes::LevelSounds::kMusicVolume, dipped = full * scenes::LevelSounds::kDuckedShare;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) session.FixedFrame();
    };
    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no frame and one met on the last frame still counts. A limit of 600 is ten
    // seconds.
    auto framesUntil = [&](const std::function<bool()>& done, int most) {
        for (int i = 0; i < most && !done(); ++i) session.FixedFrame();
        return done();
    };
    frames(2);
    ASSERT_TRUE(sounds->music()->isPlaying());
    EXPECT_FLOAT_EQ(sounds->music()->volume, full);
    ASSERT_TRUE(framesUntil([&] { return song->isPlaying(); }, 600));
    frames(30);  // past the 0.3 s dip
    EXPECT_FLOAT_EQ(sounds->music()->volume, dipped);
    ASSERT_TRUE(framesUntil([&] { return !song->isPlaying(); }, 600));
    // Half a second again, so the volume has finished climbing back before it is compared exactly.
    frames(30);
    EXPECT_FLOAT_EQ(sounds->music()->volume, full);
    ASSERT_TRUE(framesUntil([] { return CurrentLevelOutcome() != LevelOutcome::None; }, 120 * 60));
    frames(30);
    EXPECT_FLOAT_EQ(sounds->music()->volume, 0.0f);
}

TEST_F(SoundSessionTest, EveryPaneBurstingAtTheTimeUpIsOneShatterNotADozenOnTopOfEachOther) {
    app::SessionOptions options;
    // Only the start script is played, so nobody crosses and the level runs on to its time-up.
    options.input = app::ParseInputScript(std::string(scenes::glass_bridge::kStartScript), "start.txt");
    long long resultFrame = 0;
    std::vector<SoundLine> sounds = PlayToResult(scenes::glass_bridge::kSceneName, std::move(options), resultFrame);
    std::vector<long long> shatterFrames;
    for (const SoundLine& s : sounds)
        if (s.clip == "GlassShatter") shatterFrames.push_back(s.frame);
    ASSERT_FALSE(shatterFrames.empty());
    // Sounds are in trace order, so two shatters in one frame would be neighbours: 900, 900 fails
    // and 900, 915 passes. A single shatter passes without entering the loop.
    for (size_t i = 1; i < shatterFrames.size(); ++i) EXPECT_NE(shatterFrames[i], shatterFrames[i - 1]);
    EXPECT_EQ(sounds.back().clip, "LoseStinger");
}
