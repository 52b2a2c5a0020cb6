// The honeycomb level played through the game's real build list in a session, as the window and
// the headless runner play it: start, win and lose, then the result pages' Next, Retry and Skip;
// nothing carves before the start control, and the candy is still however the level ended.
#include "AppFixture.h"
#include "support/ResultPageBeat.h"
#include "levels/honeycomb/SugarController.h"
#include "levels/honeycomb/SugarUI.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "platform/core/SceneManager.h"
#include "scenes/BuildList.h"
#include "scenes/honeycomb/HoneycombScene.h"

namespace {

namespace layout = scenes::honeycomb;
using app::LevelResult;
using SugarHoneycombs::Scripts::SugarController;
using SugarHoneycombs::Scripts::SugarUI;

class HoneycombSessionTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ResetProcess(); }

    static int Level() { return scenes::BuildIndexOf(layout::kSceneName); }
    static int FollowingLevel() { return (Level() + 1) % static_cast<int>(scenes::GameLevels().size()); }
    static int ActiveLevel() { return engine::SceneManager::GetActiveScene().buildIndex; }

    void Open(std::string adsPolicy = "") {
        app::SessionOptions options;
        options.level = Level();
        options.adsPolicy = std::move(adsPolicy);
        session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->FixedFrame();
    }
    /// Clicks the control; on a result page, once the page has come in, as a player must wait.
    void Click(const char* path) {
        if (session->result() != LevelResult::None) Frames(testing_support::kResultPageBeatFrames);
        ASSERT_TRUE(engine::UI::ClickButton(path)) << path;
        Frames(1);
    }
    void Hold(bool held) { session->input().state.pointerHeld = held; }
    /// Carves in presses of a second and a half until a result page shows (or a minute passes).
    void CarveOut() {
        for (int press = 0; press < 40 && session->result() == LevelResult::None; ++press) {
            Hold(true);
            Frames(90);
            Hold(false);
            Frames(1);
        }
    }
    /// Holds the screen until a result page shows.
    void HoldOn() {
        Hold(true);
        for (int frame = 0; frame < 600 && session->result() == LevelResult::None; ++frame) Frames(1);
        Hold(false);
    }
    /// Plays frames until the active level is no longer `level`, or `seconds` pass; true if it changed.
    bool LeftLevel(int level, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (ActiveLevel() != level) return true;
            Frames(1);
        }
        return ActiveLevel() != level;
    }
    /// The begin page of a fresh honeycomb scene shows.
    static bool BeginPageShows() {
        engine::GameObject* start = engine::GameObject::Find("StartButton");
        return start && start->activeInHierarchy();
    }

    std::unique_ptr<app::GameSession> session;
};

class HoneycombCompleteTest : public HoneycombSessionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HoneycombCompleteTest, CarvingTheShapeOutWinsAndNextGoesOnWhileRetryPlaysItAgain) {
    const bool next = GetParam();
    Open();
    ASSERT_TRUE(BeginPageShows());
    Click(layout::kStartButtonPath);
    CarveOut();
    ASSERT_EQ(session->result(), LevelResult::Win);
    Click(next ? layout::kCompleteNextPath : layout::kCompleteRetryPath);
    Frames(1);
    EXPECT_EQ(ActiveLevel(), next ? FollowingLevel() : Level());
    EXPECT_EQ(session->result(), LevelResult::None);
}

INSTANTIATE_TEST_SUITE_P(Controls, HoneycombCompleteTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Next" : "Retry"; });

TEST_F(HoneycombSessionTest, CrackingTheCandyLosesAndRetryStartsTheLevelAfresh) {
    Open();
    Click(layout::kStartButtonPath);
    HoldOn();
    ASSERT_EQ(session->result(), LevelResult::Lose);
    Click(layout::kFailedRetryPath);
    Frames(1);
    EXPECT_EQ(ActiveLevel(), Level());
    EXPECT_EQ(session->result(), LevelResult::None);
    EXPECT_TRUE(BeginPageShows());
    EXPECT_TRUE(SugarController::Instance()->mCanControl);
}

class HoneycombSkipTest : public HoneycombSessionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HoneycombSkipTest, SkipGoesOnToTheFollowingLevelWhetherOrNotTheRewardWasEarned) {
    Open(GetParam());
    Click(layout::kStartButtonPath);
    HoldOn();
    ASSERT_EQ(session->result(), LevelResult::Lose);
    Click(layout::kFailedSkipPath);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the video shows";
    ASSERT_TRUE(LeftLevel(Level(), 10));
    EXPECT_EQ(ActiveLevel(), FollowingLevel());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rewards, HoneycombSkipTest, ::testing::Values("reward", "noreward"));

TEST_F(HoneycombSessionTest, SkipWithNoVideoToShowStaysOnTheFailedPageAndRetryStillWorks) {
    Open("nofill");
    Click(layout::kStartButtonPath);
    HoldOn();
    Click(layout::kFailedSkipPath);
    EXPECT_FALSE(LeftLevel(Level(), 2));
    EXPECT_EQ(session->result(), LevelResult::Lose);
    Click(layout::kFailedRetryPath);
    Frames(1);
    EXPECT_TRUE(BeginPageShows());
}

TEST_F(HoneycombSessionTest, HoldingOnTheBeginPageCarvesNothingAndPlayStartsWithItsControl) {
    Open();
    SugarController& carving = *SugarController::Instance();
    session->input().state.pointerPosition = {540, 1500};  // on the page's words, clear of its control
    Hold(true);
    Frames(6 * 60);  // longer than a press needs to crack the candy
    Hold(false);
    Frames(1);
    EXPECT_EQ(session->result(), LevelResult::None);
    EXPECT_TRUE(BeginPageShows());
    EXPECT_EQ(carving.ProgressValue(), 0) << "the needle has not moved";
    EXPECT_TRUE(carving.mCanControl);

    Click(layout::kStartButtonPath);
    EXPECT_FALSE(BeginPageShows());
    Hold(true);
    Frames(60);
    Hold(false);
    Frames(1);
    EXPECT_GT(carving.ProgressValue(), 0) << "presses carve once play has started";
    EXPECT_EQ(session->result(), LevelResult::None);
}

enum class Ending { Carved, Cracked, TimeUp, TimeUpInAWarning };

class HoneycombEndingTest : public HoneycombSessionTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(HoneycombEndingTest, TheCandyStopsShakingOnceTheLevelEnds) {
    Open();
    Click(layout::kStartButtonPath);
    switch (GetParam()) {
        case Ending::Carved: CarveOut(); break;
        case Ending::Cracked: HoldOn(); break;
        case Ending::TimeUp: Frames(static_cast<int>(SugarUI::kCountdownSec * 60) + 10); break;
        case Ending::TimeUpInAWarning:
            Frames(static_cast<int>((SugarUI::kCountdownSec - 3) * 60));
            HoldOn();  // the warning starts 2 s into the press, the clock runs out a second later
            break;
    }
    ASSERT_NE(session->result(), LevelResult::None);
    EXPECT_EQ(session->result(), GetParam() == Ending::Carved ? LevelResult::Win : LevelResult::Lose);
    if (GetParam() == Ending::TimeUp || GetParam() == Ending::TimeUpInAWarning)
        EXPECT_EQ(engine::GameObject::Find("SugarUI")->GetComponent<SugarUI>()->countTime->text, SugarUI::kTimeUpText);
    auto* needle = SugarController::Instance()->GetComponent<engine::Animator>();
    EXPECT_EQ(needle->GetFloat("ShakeSpeed"), SugarController::kShakeStill);
    // Behind the result page the view stands still.
    engine::Transform& camera = engine::GameObject::Find("Main Camera")->transform();
    const engine::Vector3 at = camera.position();
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        ASSERT_EQ(camera.position(), at) << "frame " << frame << " after the result";
    }
}

std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
    constexpr const char* kNames[] = {"Carved", "Cracked", "TimeUp", "TimeUpInAWarning"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Endings, HoneycombEndingTest,
                         ::testing::Values(Ending::Carved, Ending::Cracked, Ending::TimeUp, Ending::TimeUpInAWarning),
                         EndingName);

}  // namespace
