// The crowd runner in a session on the game's real build list, as the game binary plays it: started
// by its start script or by its bot, won and lost, and left through Retry, Next and Skip.
#include "AppFixture.h"
#include "support/ResultPageBeat.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "scenes/BuildList.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"

namespace {

namespace layout = scenes::crowd_runner;

class CrowdRunnerSessionTest : public ::testing::Test {
protected:
    static int Level() { return scenes::BuildIndexOf(layout::kSceneName); }
    static int ActiveLevel() { return engine::SceneManager::GetActiveScene().buildIndex; }

    /// A session on the level: its bot plays, or only the level's start script runs (the crowd then
    /// never steers and the giant is never sped up, so the level is lost).
    void Start(bool autoplay, std::string adsPolicy = "") {
        app::SessionOptions options;
        options.level = Level();
        options.autoplay = autoplay;
        options.adsPolicy = std::move(adsPolicy);
        if (!autoplay) options.input = app::ParseInputScript("0.2 start\n", "start.txt");
        session.reset();  // a session owns the process's engine until it ends
        session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
    }
    /// Plays frames until `done` holds, for at most `seconds` of frames; true if it held.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            session->FixedFrame();
        }
        return done();
    }
    bool PlayToResult(app::LevelResult expected) {
        return PlayUntil([this] { return session->result() != app::LevelResult::None; }, 40) &&
               session->result() == expected;
    }
    /// Clicks the control; on a result page, once the page has come in, as a player must wait.
    void Click(const char* path) {
        if (session->result() != app::LevelResult::None)
            for (int i = 0; i < testing_support::kResultPageBeatFrames; ++i) session->FixedFrame();
        ASSERT_TRUE(engine::UI::ClickButton(path)) << path;
        session->FixedFrame();
    }

    std::unique_ptr<app::GameSession> session;
};

TEST_F(CrowdRunnerSessionTest, NextAfterItsBotsWinLoadsTheFollowingLevel) {
    Start(true);
    ASSERT_TRUE(PlayToResult(app::LevelResult::Win));
    Click(layout::kNextPath);
    EXPECT_EQ(ActiveLevel(), (Level() + 1) % static_cast<int>(scenes::GameLevels().size()));
}

TEST_F(CrowdRunnerSessionTest, ALostLevelIsPlayedAgainFromItsStartPageOnRetryAndOnRetryAfterAWin) {
    Start(false);
    ASSERT_TRUE(PlayToResult(app::LevelResult::Lose));
    Click(layout::kRetryOnFailPath);
    EXPECT_EQ(ActiveLevel(), Level());
    EXPECT_EQ(session->result(), app::LevelResult::None);
    EXPECT_TRUE(engine::GameObject::Find("BeginPanel"));

    Start(true);
    ASSERT_TRUE(PlayToResult(app::LevelResult::Win));
    Click(layout::kRetryOnWinPath);
    EXPECT_EQ(ActiveLevel(), Level());
    EXPECT_EQ(session->result(), app::LevelResult::None);
}

TEST_F(CrowdRunnerSessionTest, SkipGoesOnToTheNextLevelWhenTheVideoClosesRewardedOrNotAndDoesNothingWithoutOne) {
    struct Case {
        const char* ads;
        bool movesOn;
    };
    for (Case c : {Case{"reward", true}, Case{"noreward", true}, Case{"reward_at=9,duration=2", true},
                   Case{"nofill", false}}) {
        SCOPED_TRACE(c.ads);
        Start(false, c.ads);
        ASSERT_TRUE(PlayToResult(app::LevelResult::Lose));
        Click(layout::kSkipPath);
        const int next = Level() + 1 == static_cast<int>(scenes::GameLevels().size()) ? 0 : Level() + 1;
        EXPECT_EQ(PlayUntil([next] { return ActiveLevel() == next; }, 10), c.movesOn);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        if (!c.movesOn) {
            EXPECT_EQ(session->result(), app::LevelResult::Lose) << "the fail page stays";
            Click(layout::kRetryOnFailPath);
            EXPECT_EQ(ActiveLevel(), Level()) << "and Retry still works";
        }
    }
}

}  // namespace
