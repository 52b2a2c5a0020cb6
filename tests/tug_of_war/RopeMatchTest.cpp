// The rope match on the real scene: waiting for the start, pulling toward the side the gauge
// chooses, the decision by the first fall and the two end sequences with their timings.
#include "TugOfWarLevel.h"

#include "framework/GameEventSystem.h"
#include "platform/core/Time.h"

namespace tug_of_war_test {
namespace {

using TugOfWar::Final;
using TugOfWar::PullTarget;

class RopeMatchTest : public TugOfWarLevel {};

TEST_F(RopeMatchTest, BeforeTheStartModeEventsMoveNothingAndTheFirstFrameOfPlayPullsTheLastChosenSide) {
    struct Case {
        const char* what;
        bool tapIntoTheBand;
        PullTarget side;
        float ropeStep;  // world units in the first frame of play
    };
    const float frame = static_cast<float>(kFrame);
    const Case cases[] = {
        {"force under the band", false, PullTarget::Player, +frame},
        {"force inside the band", true, PullTarget::Enemy, -frame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        const float ropeAtStart = RopeZ();
        Step(60);
        if (c.tapIntoTheBand) {
            // TapIntoTheBand stops more than 2 inside both limits, a margin that keeps the force
            // in the band over the frames that follow, up to the first frame of play.
            ASSERT_TRUE(TapIntoTheBand());
        }
        EXPECT_EQ(Match().Target(), c.side);
        EXPECT_EQ(TeamAnimates(), c.tapIntoTheBand) << "the player's team stands frozen while the force is out of the band";
        EXPECT_FLOAT_EQ(RopeZ(), ropeAtStart) << "nothing moves before the start";

        PressStart();
        EXPECT_FLOAT_EQ(RopeZ(), ropeAtStart);
        Step();
        EXPECT_EQ(Match().Target(), c.side);
        // ropeStep holds a frame's time with the sign of the side, so the distance comes from the
        // product: at a pull speed of 3 it would be 3/60 = 0.05 units, up in z for Player and down
        // for Enemy.
        EXPECT_NEAR(RopeZ() - ropeAtStart, c.ropeStep * Match().mPullSpeed, 1e-5f);
    }
}

TEST_F(RopeMatchTest, TheTeamFreezesOnceAndPlaysAgainOnlyAfterAFreeze) {
    Load();
    ASSERT_TRUE(TapIntoTheBand());
    auto animators = TeamObject("team00").GetComponentsInChildren<engine::Animator>();
    auto speeds = [&] {
        std::vector<float> out;
        for (auto* animator : animators) out.push_back(animator->speed);
        return out;
    };
    // 0.5 here and 0.7 below are marks unlike what freezing and resuming write, so a mark that
    // survives a call proves that the call changed nothing. No frame runs in between, since the
    // team's own update could freeze or resume it.
    for (auto* animator : animators) animator->speed = 0.5f;  // as something else left them
    PlayersTeam().ResumeForce();
    EXPECT_EQ(speeds(), std::vector<float>(animators.size(), 0.5f)) << "nothing to resume";
    PlayersTeam().StopForce();
    for (auto* animator : animators) animator->speed = 0.7f;
    PlayersTeam().StopForce();
    EXPECT_EQ(speeds(), std::vector<float>(animators.size(), 0.7f)) << "already frozen";
    // The resume after a real freeze sets 1, not the speed the animators had before it.
    PlayersTeam().ResumeForce();
    EXPECT_EQ(speeds(), std::vector<float>(animators.size(), 1.0f));
}

TEST_F(RopeMatchTest, AFallWhileWaitingDecidesTheMatchAtTheFirstFrameAfterTheStart) {
    Load();
    PushOverTheEdge("team01");
    // The fall is recorded in mFinal while the match still waits; acting on it is left to the
    // first frame of play.
    ASSERT_GE(FramesUntil([] { return Match().mFinal != Final::None; }, 2), 0);
    EXPECT_EQ(Match().mFinal, Final::Win);
    Step(30);
    EXPECT_FALSE(Match().IsGameFinished()) << "remembered only";
    EXPECT_TRUE(Sensor().ShouldClick());
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(Camera().Following());

    PressStart();
    Step();
    EXPECT_TRUE(Match().IsGameFinished());
    EXPECT_FALSE(Sensor().ShouldClick()) << "StopClick";
    EXPECT_FALSE(HintShown()) << "HideClick";
    EXPECT_FALSE(Camera().Following()) << "FollowToWinPoint";
}

TEST_F(RopeMatchTest, OnlyTheTwoTeamsNamesDecideTheMatch) {
    struct Case {
        const char* name;
        Final final;
    };
    Load();
    for (const Case& c : {Case{"team02", Final::None}, Case{"", Final::None}, Case{"team00", Final::Lose},
                          Case{"team01", Final::Win}}) {
        // Undecided again for each name, so a result can only come from this one Sign call.
        Match().mFinal = Final::None;
        Match().Sign(c.name);
        EXPECT_EQ(Match().mFinal, c.final) << c.name;
    }

    // A contestant of a team called otherwise falls and reports a name the match ignores.
    TeamObject("team01").name = "bench";
    Match().mFinal = Final::None;
    PushOverTheEdge("bench");
    // The match object starts with three children, the two teams and the rope. A faller is moved
    // there as the fourth, which shows that it has fallen although mFinal stays None.
    ASSERT_GE(FramesUntil([] { return MatchObject().transform().childCount() > 3; }, 2), 0)
        << "it has left its team";
    EXPECT_EQ(Match().mFinal, Final::None);
}

TEST_F(RopeMatchTest, TheBladeDropsLongEnoughBeforeTheWinPageToBeSeenFalling) {
    Load();
    StartPlay();
    PushOverTheEdge("team01");
    ASSERT_GE(FramesUntil([] { return BladeDropping(); }, 10), 0);
    const float droppedAt = engine::Time::time();
    const float bladeY = GameObject::Find("Sharp")->transform().position().y;
    ASSERT_GE(FramesUntil([] { return WinShown(); }, 2), 0);
    // The page can only show on a frame, so the half second may be off by up to a frame and a
    // half, 0.025 s.
    EXPECT_NEAR(engine::Time::time() - droppedAt, 0.5, 1.5 * kFrame) << "the win page half a second after the drop";
    EXPECT_LT(GameObject::Find("Sharp")->transform().position().y, bladeY - 5) << "it falls past the platforms' top";
}

/// Each end sequence: what the player sees, and when, from the frame that decides the match.
struct EndCase {
    const char* what;
    const char* fallingTeam;
    float ropeSpeed;  // world units per second during the sequence, + toward the enemy's side
    bool win;
};

class EndSequenceTest : public TugOfWarLevel, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndSequenceTest, TheTeamsSlideAtSpeedTwoToTheLosersEdgeAndTheResultComesAfterFiveAndAHalfSeconds) {
    const EndCase& c = GetParam();
    Load();
    StartPlay();
    PushOverTheEdge(c.fallingTeam);
    // The push only moves the contestant and no frame has run since, so it is still child 0; after
    // its report it would not be.
    const auto& faller = *TeamObject(c.fallingTeam).transform().GetChild(0)->gameObject().GetComponent<TugOfWar::Prisoner>();
    ASSERT_GE(FramesUntil([&] { return faller.HasFalled(); }, 2), 0);
    EXPECT_FALSE(Match().IsGameFinished()) << "the fall is reported; the match decides on the next frame";
    EXPECT_TRUE(Sensor().ShouldClick());
    Step();
    ASSERT_TRUE(Match().IsGameFinished());
    const float decidedAt = engine::Time::time();
    EXPECT_FALSE(HintShown()) << "HideClick at once";

    // Taps no longer choose the side: only the sequence moves the rope.
    const float ropeBefore = RopeZ();
    // 30 taps take two frames each, 60 frames or one second, so the rope must have gone ropeSpeed
    // * 1 units. The tolerance of 0.05 is a little more than one frame's slide, 2/60 = 0.033.
    for (int i = 0; i < 30; ++i) Tap();
    EXPECT_NEAR(RopeZ() - ropeBefore, c.ropeSpeed * 1.0f, 0.05f);

    ASSERT_GE(FramesUntil([&] { return WinShown() || FailShown(); }, 10), 0);
    const float resultAt = engine::Time::time() - decidedAt;
    EXPECT_EQ(WinShown(), c.win);
    EXPECT_EQ(FailShown(), !c.win);
    const float expected = 5.5f + (c.win ? 0.5f : 0);  // the pull, then half a second for the blade
    EXPECT_GE(resultAt, expected);
    EXPECT_LT(resultAt, expected + 3 * kFrame);
    EXPECT_EQ(BladeDropping(), c.win) << "the blade drops on a win only";
    // Fallers go under the match object beside its own three children, so this count is reached
    // only when a full team has been added.
    EXPECT_EQ(MatchObject().transform().childCount(), 3 + layout::kTeamSize) << "the whole losing team went over";
}

// The sign follows the rope: it slides up in z when the player's team loses and down when it wins.
// The what field becomes the suffix of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Results, EndSequenceTest,
                         ::testing::Values(EndCase{"lose", "team00", +TugOfWar::TeamMgr::kEndPullSpeed, false},
                                           EndCase{"win", "team01", -TugOfWar::TeamMgr::kEndPullSpeed, true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tug_of_war_test
