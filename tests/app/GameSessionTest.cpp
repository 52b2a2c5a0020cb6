/*
 * Drives game sessions frame by frame and checks when they end, what their summaries say, when a
 * bot plays and which options are refused. In the SessionTest cases the fixture's game object
 * supplies the content: a test sets game.result and reads back how many bots were made and how
 * many frames each played. Start builds a session from options, Run advances it, and finished()
 * and result() are read afterwards. The last test instead runs the real game content twice through
 * RunHeadless and compares summaries and traces.
 */
#include "AppFixture.h"

#include "app/HeadlessRunner.h"
#include "platform/ads/AdService.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Random.h"

using app::LevelResult;
using app_testing::SessionTest;

TEST_F(SessionTest, UntilResultEndsTheRunOnTheFrameAResultPageShows) {
    app::SessionOptions options;
    options.untilResult = true;
    // Far beyond the 6 frames run here, so only the result can end the session.
    options.secondsLimit = 10;
    auto session = Start(std::move(options));
    Run(*session, 5);
    EXPECT_FALSE(session->finished());
    game.result = LevelResult::Lose;
    EXPECT_FALSE(session->finished());  // read after each frame, as the player would see it
    Run(*session, 1);
    EXPECT_TRUE(session->finished());
    EXPECT_EQ(session->result(), LevelResult::Lose);
}

TEST_F(SessionTest, WithoutUntilResultOnlyTheTimeBoundEndsTheRun) {
    app::SessionOptions options;
    options.secondsLimit = 0.5;
    auto session = Start(std::move(options));
    game.result = LevelResult::Win;
    // 0.5 s is 30 frames: after 29 the run goes on although the level is already won, and the 30th
    // ends it.
    Run(*session, 29);
    EXPECT_FALSE(session->finished());
    Run(*session, 1);
    EXPECT_TRUE(session->finished());
    EXPECT_EQ(session->result(), LevelResult::Win);
}

TEST_F(SessionTest, TheTimeBoundCountsFramesWhileAnAdvertisementHoldsGameTime) {
    app::SessionOptions options;
    options.secondsLimit = 1;
    auto session = Start(std::move(options));
    // Game time stands still at scale 0, so a limit measured on that clock would never be reached;
    // 60 frames have to count as the full second.
    engine::Time::set_timeScale(0);
    Run(*session, 60);
    EXPECT_TRUE(session->finished());
    EXPECT_FLOAT_EQ(engine::Time::time(), 0);
}

TEST_F(SessionTest, ARunOfFixedFramesLastsExactlySixtyFramesASecond) {
    for (double seconds : {0.05, 0.1, 1.0 / 3, 1.0, 6000.0}) {
        app::SessionOptions options;
        options.secondsLimit = seconds;
        auto session = Start(std::move(options));
        long long frames = 0;
        while (!session->finished()) {
            session->FixedFrame();
            ++frames;
        }
        // For example 0.1 s gives 6 frames, a third of a second 20 and 6000 s 360000. Subtracting
        // 1e-6 before rounding up keeps a floating-point product just above a whole number from
        // adding a frame.
        EXPECT_EQ(frames, std::llround(std::ceil(seconds * app::kFixedFramesPerSec - 1e-6))) << seconds;
        // The session ends before the samples are cleared, so the next length starts with an empty
        // list.
        session.reset();
        game.samples.clear();
    }
}

TEST_F(SessionTest, TheSummaryTellsLevelResultGameTimeFramesWallTimeAndSeed) {
    app::SessionOptions options;
    options.level = 1;
    options.seed = 77;
    auto session = Start(std::move(options));
    Run(*session, 90);
    game.result = LevelResult::Win;
    // The result is set for the last frame only: 91 frames in all, and 91 / 60 = 1.516667 s. Wall
    // time is passed in, so the text does not depend on the machine, and 12.4 is shown as 12.
    Run(*session, 1);
    EXPECT_EQ(session->SummaryJson(12.4),
              R"({"level":1,"result":"win","time":1.516667,"frames":91,"wallMs":12,"seed":77})");
}

TEST_F(SessionTest, AutoplayGivesEachLoadedSceneAFreshBotThatPlaysEveryFrame) {
    app::SessionOptions options;
    options.autoplay = true;
    options.input = app::ParseInputScript("0.5 click Canvas/Reload\n", "play.txt");
    auto session = Start(std::move(options));
    engine::Log::SetEchoToStderr(false);
    Run(*session, 40);
    ASSERT_EQ(game.botsMade, 2);
    // The reload comes at the end of frame 31: the first bot played frames 1 to 31, the second 32 to 40.
    EXPECT_EQ(game.botFrames, (std::vector<int>{31, 9}));
}

TEST_F(SessionTest, TheBotWaitsOutAnAdvertisementOnScreenAsAPlayerMust) {
    app::SessionOptions options;
    options.autoplay = true;
    auto session = Start(std::move(options));
    auto ad = engine::Ads::InterstitialAd::Create("sim-interstitial-1");
    ad->LoadAd(engine::Ads::AdRequest{});
    Run(*session, 2);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    Run(*session, 10);
    // The count stays at the 2 frames played before the advertisement was shown, although 10 more
    // have passed.
    EXPECT_EQ(game.botFrames, (std::vector<int>{2})) << "the bot played behind the advertisement";
    engine::Ads::MobileAds::service().CloseShowingAd();
    Run(*session, 3);
    // Asks only for more than 2, leaving open on which frame after the closing the bot resumes.
    EXPECT_GT(game.botFrames.at(0), 2);
}

TEST_F(SessionTest, WithoutAutoplayNoBotIsMade) {
    auto session = Start();
    Run(*session, 10);
    EXPECT_EQ(game.botsMade, 0);
}

TEST_F(SessionTest, TheSeedDecidesTheGamesRandomNumbers) {
    // Draws one number straight after a session starts, then destroys that session on return, so
    // each call begins again from its seed.
    auto draw = [this](std::uint32_t seed) {
        app::SessionOptions options;
        options.seed = seed;
        auto session = Start(std::move(options));
        return engine::Random::Range(0, 1000000);
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

TEST_F(SessionTest, ALevelOutsideTheBuildListIsRefusedWithTheLevelsThereAre) {
    // The values just outside both ends of a build list with two levels.
    for (int level : {-1, 2}) {
        app::SessionOptions options;
        options.level = level;
        try {
            Start(std::move(options));
            // Reached only if Start accepted the level, which must fail the test.
            ADD_FAILURE() << level;
        } catch (const app::SessionError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "level " + std::to_string(level) + " is not in the build list (levels 0 to 1)");
        }
    }
}

TEST_F(SessionTest, ASettingTheGameRejectsStopsTheSession) {
    app::GameContent content = game.Content();
    std::string seenPolicy;
    // An empty string accepts the settings and any other text refuses them. The pointer is null
    // while options.settings is unset, so the first session below starts and the second, with
    // settings present, is refused.
    content.configure = [&](const AdSettings* settings, std::string_view adsPolicy) -> std::string {
        seenPolicy = adsPolicy;
        return settings ? "--ads: no" : "";
    };
    app::SessionOptions options;
    options.adsPolicy = "nofill";
    EXPECT_NO_THROW(app::GameSession(options, content));
    EXPECT_EQ(seenPolicy, "nofill");
    options.settings = AdSettings{};
    EXPECT_THROW(app::GameSession(options, content), app::SessionError);
}

TEST(HeadlessRunnerTest, TheSameSeedAndInputGiveTheSameRunAndTheSameTrace) {
    app_testing::ScratchFile first("first.jsonl"), second("second.jsonl");
    // Both runs differ only in where the trace is written. Wall time is cut from the summary,
    // since it changes between runs.
    auto run = [](const std::string& tracePath) {
        app::SessionOptions options;
        options.seed = 9;
        options.secondsLimit = 3;
        options.tracePath = tracePath;
        options.input = app::ParseInputScript("0 start\n0.5 hold 540 960 1\n2 tap 300 300\n", "play.txt");
        std::string summary = app::RunHeadless(std::move(options), app::GameContent::Game());
        return summary.substr(0, summary.find(",\"wallMs\""));
    };
    std::string a = run(first.path()), b = run(second.path());
    EXPECT_EQ(a, b);
    // 3 s at 60 frames a second is 180 frames. The expected text has no closing brace because the
    // cut removed it.
    EXPECT_EQ(a, R"({"level":0,"result":"none","time":3,"frames":180)");
    // Two empty traces would be equal as well, so the comparison below needs this first.
    EXPECT_FALSE(first.Lines().empty());
    EXPECT_EQ(first.Lines(), second.Lines());
}
