// The marbles duel through the game's real build list in a session, as the game runs it: its bot
// starts and plays the duel, and the HUD's controls move the player on: Next after a win, Try
// again and Revive (a rewarded video) after a loss.
#include <gtest/gtest.h>
#include "support/ResultPageBeat.h"

#include "app/session/GameSession.h"
#include "levels/marbles/GameMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UI.h"
#include "scenes/BuildList.h"
#include "scenes/marbles/MarblesScene.h"

namespace {

using app::LevelResult;

constexpr std::uint32_t kBotWins = 1, kBotLoses = 3;  // seeds
constexpr int kDuelFrames = 60 * 400;

class MarblesSessionTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ResetProcess(); }

    /// A session on the marbles level, its bot playing, until the duel shows its result.
    void PlayDuel(std::uint32_t seed, std::string ads = "") {
        app::SessionOptions options;
        options.level = Level();
        options.seed = seed;
        options.autoplay = true;
        options.adsPolicy = std::move(ads);
        session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        for (int frame = 0; frame < kDuelFrames && session->result() == LevelResult::None; ++frame)
            session->FixedFrame();
        // The result page comes in before it takes a press.
        for (int i = 0; i < testing_support::kResultPageBeatFrames; ++i) session->FixedFrame();
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) session->FixedFrame();
    }
    static int Level() { return scenes::BuildIndexOf(scenes::marbles::kSceneName); }
    static int Active() { return engine::SceneManager::GetActiveScene().buildIndex; }
    static int Following() { return (Level() + 1) % static_cast<int>(scenes::GameLevels().size()); }
    /// A duel that has just begun again: both sides hold ten, no result shows.
    void ExpectAFreshDuel() {
        EXPECT_EQ(Active(), Level());
        EXPECT_EQ(session->result(), LevelResult::None);
        auto* duel = engine::GameObject::Find(scenes::marbles::kGameMgrName)->GetComponent<GuessTheNumber::GameMgr>();
        EXPECT_EQ(duel->mPlayerNumber, 10);
        EXPECT_EQ(duel->mEnemyNumber, 10);
    }

    std::unique_ptr<app::GameSession> session;
};

TEST_F(MarblesSessionTest, TheBotStartsAndWinsTheDuelAndNextLoadsTheFollowingLevel) {
    PlayDuel(kBotWins);
    ASSERT_EQ(session->result(), LevelResult::Win);
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kNextButtonPath));
    Frames(0.1);
    EXPECT_EQ(Active(), Following());
}

TEST_F(MarblesSessionTest, AfterALossTryAgainStartsAFreshDuel) {
    PlayDuel(kBotLoses);
    ASSERT_EQ(session->result(), LevelResult::Lose);
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kTryAgainButtonPath));
    Frames(0.1);
    ExpectAFreshDuel();
    Frames(kDuelFrames / 60.0);
    EXPECT_NE(session->result(), LevelResult::None) << "the new bot plays the new duel to its end";
}

struct Revive {
    const char* ads;
    bool movesOn;  // to the following level; otherwise the duel starts again
};

class MarblesReviveTest : public MarblesSessionTest, public ::testing::WithParamInterface<Revive> {};

TEST_P(MarblesReviveTest, ReviveAfterALossPlaysTheRewardedVideoThenMovesOnOnlyIfItRewarded) {
    PlayDuel(kBotLoses, GetParam().ads);
    ASSERT_EQ(session->result(), LevelResult::Lose);
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kReviveButtonPath));
    Frames(2);  // the video closes by itself after a second
    if (GetParam().movesOn)
        EXPECT_EQ(Active(), Following());
    else
        ExpectAFreshDuel();
}

INSTANTIATE_TEST_SUITE_P(Videos, MarblesReviveTest,
                         ::testing::Values(Revive{"reward,duration=1", true}, Revive{"noreward,duration=1", false}));

TEST_F(MarblesSessionTest, ReviveWithNoVideoToShowLeavesTheFailPageAndTryAgainStillWorks) {
    PlayDuel(kBotLoses, "nofill");
    ASSERT_EQ(session->result(), LevelResult::Lose);
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kReviveButtonPath));
    Frames(2);
    EXPECT_EQ(Active(), Level());
    EXPECT_EQ(session->result(), LevelResult::Lose);
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kTryAgainButtonPath));
    Frames(0.1);
    ExpectAFreshDuel();
}

}  // namespace
