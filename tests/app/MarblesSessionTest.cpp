// The marbles duel through the game's real build list in a session, as the game runs it: its bot
// starts and plays the duel, and the HUD's controls move the player on: Next after a win, Try
// again and Revive (a rewarded video) after a loss. A player's presses on the table: the hidden
// count is fixed when the enemy calls, and marbles paid to the enemy are out of play at once.
#include <gtest/gtest.h>
#include "support/ResultPageBeat.h"

#include <functional>

#include "app/session/GameSession.h"
#include "autoplay/MainPanelPages.h"
#include "levels/marbles/GameMgr.h"
#include "levels/marbles/HandMgr.h"
#include "levels/marbles/Marble.h"
#include "levels/marbles/MarbleMgr.h"
#include "platform/render/Camera.h"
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

using GuessTheNumber::GameMgr;
using GuessTheNumber::HandMgr;
using GuessTheNumber::Marble;
using GuessTheNumber::MarbleMgr;
using GuessTheNumber::Turn;

/// A session on the marbles level without a bot: the test presses the table as a player would.
class MarblesPlayTest : public MarblesSessionTest {
protected:
    /// Opens the duel at the first seed from 1 whose first turn is `turn`, and presses PLAY and START.
    void OpenStartingWith(Turn turn) {
        for (std::uint32_t seed = 1;; ++seed) {
            session.reset();
            engine::ResetProcess();
            app::SessionOptions options;
            options.level = Level();
            options.seed = seed;
            session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
            engine::Log::SetEchoToStderr(false);
            Frames(0.05);
            if (Duel().mGameTurn != turn) continue;
            ASSERT_TRUE(engine::UI::ClickButton(scenes::kGuideButtonPath));
            ASSERT_TRUE(engine::UI::ClickButton(scenes::kPlayerStartButtonPath));
            Frames(1);
            return;
        }
    }
    static GameMgr& Duel() {
        return *engine::GameObject::Find(scenes::marbles::kGameMgrName)->GetComponent<GameMgr>();
    }
    static engine::GameObject& At(std::string_view path) { return *autoplay::FindPath(path); }
    static HandMgr& Hands() { return *At("GameMgr/HandMgr").GetComponent<HandMgr>(); }
    static MarbleMgr& Pile() { return *At("GameMgr/MarbleMgr").GetComponent<MarbleMgr>(); }
    /// The marbles lying on their anchors, in anchor order.
    static std::vector<Marble*> OnAnchors() {
        std::vector<Marble*> lying;
        for (const auto& anchor : Pile().Anchors())
            if (anchor->childCount() > 0) lying.push_back(anchor->GetChild(0)->gameObject().GetComponent<Marble>());
        return lying;
    }
    /// A finger on the screen where `object` shows: down on one frame, up on the next.
    void Press(engine::GameObject& object) {
        const engine::Vector3 px = engine::Camera::main()->WorldToScreenPoint(object.transform().position());
        session->input().state.pointerPosition = {px.x, px.y};
        session->input().state.pointerHeld = true;
        session->FixedFrame();
        session->input().state.pointerHeld = false;
        session->FixedFrame();
    }
    /// Plays frames until `done` holds, at most `seconds`; true if it held.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) session->FixedFrame();
        return done();
    }
};

struct LatePick {
    const char* name;
    int hidden;          // marbles hidden before OK
    double afterOkSec;   // when another marble is pressed, from the OK press
};

class MarblesCallTest : public MarblesPlayTest, public ::testing::WithParamInterface<LatePick> {};

TEST_P(MarblesCallTest, AMarblePressedOnceTheEnemyHasCalledStaysInThePileAndDoesNotCount) {
    const LatePick& pick = GetParam();
    OpenStartingWith(Turn::EnemyTurn);
    for (int i = 0; i < pick.hidden; ++i) Press(OnAnchors().front()->gameObject());
    Frames(0.5);  // the picked marbles reach the fist
    Press(At(scenes::marbles::kMyOkPath));
    Frames(pick.afterOkSec - 2.0 / 60);
    Marble& late = *OnAnchors().back();
    engine::Transform* anchor = late.transform().parent();
    Press(late.gameObject());
    EXPECT_EQ(late.transform().parent(), anchor) << "it did not leave its anchor";
    ASSERT_TRUE(Until([] { return Duel().mSingleResult != GuessTheNumber::SinglePlay::None; }, 3));
    EXPECT_EQ(Duel().mPlayerPick, pick.hidden);
    EXPECT_EQ(std::abs(Duel().mPlayerNumber - 10), pick.hidden) << "the call resolved the marbles hidden before it";
    Frames(4);  // every flight has landed
    EXPECT_EQ(static_cast<int>(OnAnchors().size()), Duel().mPlayerNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, MarblesCallTest,
    ::testing::Values(LatePick{"AsTheEnemysHandSetsOff", 1, 0.1}, LatePick{"WithTheHandOnItsButton", 2, 1.2},
                      LatePick{"JustBeforeTheCallIsResolved", 3, 1.85}, LatePick{"AfterTheCallIsResolved", 1, 2.3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarblesPlayTest, MarblesPaidToTheEnemyAreOutOfPlayAndThePileComesToTheCount) {
    // The enemy hides 9 of its 9 and the player, holding 11, calls even: 9 of the pile's marbles are
    // owed, and the last of them still lie on their anchors when the enemy's turn unfreezes the pile.
    OpenStartingWith(Turn::PlayerTurn);
    Pile().EnemyMissGain(1);
    GameMgr& duel = Duel();
    duel.mPlayerNumber = 11;
    duel.mEnemyNumber = 9;
    Hands().EnemyGrabMarble(9 - duel.mEnemyPick);
    duel.mEnemyPick = 9;
    Press(At(scenes::marbles::kMyEvenPath));
    ASSERT_TRUE(Until([&] { return duel.mSingleResult == GuessTheNumber::SinglePlay::PlayerMiss; }, 3));
    ASSERT_EQ(duel.mPlayerNumber, 2);
    ASSERT_TRUE(Until([&] { return duel.mGameTurn == Turn::EnemyTurn; }, 3.5));
    std::vector<Marble*> resting;  // the last first: the owed ones that have not been sent yet come next
    for (Marble* marble : OnAnchors())
        if (engine::Vector3::Distance(marble->transform().position(), marble->transform().parent()->position()) < 0.01f)
            resting.insert(resting.begin(), marble);
    ASSERT_GT(static_cast<int>(resting.size()), duel.mPlayerNumber) << "some owed marbles have not left yet";
    for (Marble* marble : resting) Press(marble->gameObject());
    EXPECT_EQ(duel.mPlayerPick, 2) << "only the player's own two can be hidden";
    Frames(2);
    EXPECT_EQ(Hands().MarbleFist()->childCount(), 2);
    EXPECT_EQ(static_cast<int>(OnAnchors().size()), 0) << "the owed ones reached the enemy";
    Press(At(scenes::marbles::kMyOkPath));
    ASSERT_TRUE(Until([&] { return duel.mSingleResult != GuessTheNumber::SinglePlay::PlayerMiss; }, 3));
    Frames(5);
    EXPECT_EQ(static_cast<int>(OnAnchors().size()), duel.mPlayerNumber);
}

}  // namespace
