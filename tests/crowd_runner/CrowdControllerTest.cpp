// The crowd's run on the real scene: steering by drags within the track, the camera behind it,
// the counter, a squad fought and left behind, and the arrival that starts the giant fight.
#include "levels/crowd_runner/LevelTorvikDestination.h"
#include "platform/ui/Canvas.h"
#include "tests/crowd_runner/CrowdRunnerLevel.h"

namespace crowd_runner_test {
namespace {

class CrowdControllerTest : public CrowdRunnerLevel {};

// Steering works on the finger's travel between frames, so its position has to be followed even
// while the level waits. Otherwise the 400 pixels dragged before the start would arrive in the
// first frame as a jump of 2 units.
TEST_F(CrowdControllerTest, BeforeTheStartDraggingMovesNothingAndTheFirstHeldFrameAfterItDoesNotJump) {
    Load();
    Finger({540, 600});
    Finger({940, 600});  // 400 pixels to the right while waiting
    EXPECT_EQ(Anchor().position(), Vector3::zero());
    ASSERT_TRUE(engine::UI::ClickButton(layout::kStartButtonPath));
    // The start changes the state between two frames with the finger held down, the moment when an
    // outdated last position would show.
    Finger({940, 600});  // still held where it was: no travel since the last frame
    EXPECT_FLOAT_EQ(Anchor().position().x, 0);
    Finger({1040, 600});
    EXPECT_FLOAT_EQ(Anchor().position().x, 0.5f) << "100 pixels of travel are half a world unit";
    Finger({1040, 900});
    EXPECT_FLOAT_EQ(Anchor().position().x, 0.5f) << "vertical travel is ignored";
    EXPECT_GT(Anchor().position().z, 0) << "the crowd runs forward";
}

// At 100 pixels to half a unit, a drag of 2000 pixels asks for 10 units, far beyond the edge at
// 3.5. Each side gets a fresh load, so the second case does not start from the first one's edge.
TEST_F(CrowdControllerTest, DraggingFarToOneSideHoldsTheCrowdAtTheTracksEdgeAndTheCameraOnItsMiddle) {
    struct Case {
        float dragPx, edgeX;
    };
    for (Case c : {Case{2000, 3.5f}, Case{-2000, -3.5f}}) {
        SCOPED_TRACE(c.edgeX);
        Load();
        StartPlay();
        Anchor().set_position({0, 1, 5});  // lifted: a clamped move also puts it back on the ground
        Finger({540, 600});
        Finger({540 + c.dragPx, 600});
        // Compared exactly, since a clamped value is the limit itself and not the result of a sum.
        EXPECT_EQ(Anchor().position().x, c.edgeX);
        EXPECT_EQ(Anchor().position().y, 0);
        // 400 pixels more while already at the edge must not push the crowd further.
        Finger({540 + c.dragPx * 1.2f, 600});  // further out still
        EXPECT_EQ(Anchor().position().x, c.edgeX);
        engine::Transform& camera = engine::Camera::main()->transform();
        // The camera takes only the forward movement from the crowd and stays on the track's
        // middle, 11 units behind.
        EXPECT_EQ(camera.position().x, 0);
        EXPECT_NEAR(camera.position().z - Anchor().position().z, -11, 1e-4f) << "it follows the crowd forward";
    }
}

TEST_F(CrowdControllerTest, TheCounterFloatsWhereTheCrowdShowsInTheFrameDrawn) {
    Load();
    StartPlay();
    // Half a second of running puts crowd and camera in motion, so a label placed from the
    // previous frame's camera would be off.
    Simulate(0.5);
    engine::Transform& number = Controller().number->transform();
    const auto& label = *number.Find("Count")->gameObject().GetComponent<engine::RectTransform>();
    // The camera gives screen pixels while the label is placed in canvas units, so pixels are
    // divided by the canvas scale.
    const float perUnit = label.canvas()->scaleFactor();
    const Vector3 seen = engine::Camera::main()->WorldToScreenPoint(number.position());
    EXPECT_NEAR(label.anchoredPosition.x, seen.x / perUnit, 0.01f);
    EXPECT_NEAR(label.anchoredPosition.y, seen.y / perUnit, 0.01f) << "placed after the camera has followed the crowd";
}

TEST_F(CrowdControllerTest, TheCounterShowsTheCrowdsSizeEveryFrameAlsoAfterTheLevelIsDecided) {
    Load();
    StartPlay();
    EXPECT_EQ(Counter(), std::to_string(layout::kStartMembers));
    SetCrowd(9);
    Step();
    EXPECT_EQ(Counter(), "9");
    // Deciding the level stops play but not the counter, which must still follow the drop from 9
    // to 2.
    Controller().GameComplete();
    SetCrowd(2);
    Step();
    EXPECT_EQ(Counter(), "2");
}

TEST_F(CrowdControllerTest, ASquadWithinSevenUnitsIsFoughtFacingItThenTheCrowdRunsOnFacingForward) {
    // The squad is cut to three enemies and given a frame to settle before play starts, so the
    // fight has a known outcome.
    Build();
    TrimSquad(0, 3);
    Step();
    StartPlay();
    SetCrowd(10);
    const float squadZ = layout::kSquads[0].z;
    // That is 9 units short of the squad's z in all: one frame of running does not start the
    // fight, but half a second does.
    PlaceCrowd(squadZ - 1.5f - 0.3f - 7.2f);  // the nearest enemies' spheres just out of reach
    Step();
    EXPECT_EQ(Controller().mCurControlType, EControlType::ControlMove);
    ASSERT_TRUE(StepUntil([] { return Controller().mCurControlType == EControlType::AutoAttack; }, 0.5));
    // Starting the fight wakes the whole squad, not just the enemies within reach.
    for (LevelTorvikEnemy* enemy : Enemies(0)) EXPECT_TRUE(enemy->IsWake());
    const Vector3 facing = Controller().playerList[0]->transform().forward();
    EXPECT_GT(facing.z, 0.99f) << "toward the squad straight ahead";

    const float zBefore = Anchor().position().z;
    Step();
    // The approach has its own speed. At 4 units a second, one frame covers 4 times kFrame.
    EXPECT_NEAR(Anchor().position().z - zBefore, 4 * kFrame, 1e-4f) << "toward the squad at 4 units a second";
    ASSERT_TRUE(StepUntil([] { return Controller().mCurControlType == EControlType::ControlMove; }, 3));
    // Ten members against three enemies leave seven, as each enemy costs one member.
    EXPECT_EQ(CrowdSize(), 7);
    EXPECT_FALSE(Failed());
    // Checked exactly: after the fight the members are turned back to straight ahead, whatever
    // direction they fought in.
    EXPECT_EQ(Controller().playerList[0]->transform().forward(), Vector3::forward());
}

TEST_F(CrowdControllerTest, OnArrivalTheMembersArePooledInOrderAndTheGrownGiantStartsTheFight) {
    Load();
    StartPlay();
    SetCrowd(6);
    // The members are noted in list order before the arrival, since they are handed to the pool
    // there and that order is what the end of the test checks.
    std::vector<LevelTorvikPlayer*> arriving;
    for (auto& member : Controller().playerList) arriving.push_back(member.get());
    const Vector3 destination = Controller().destination->transform().position();
    // Just 0.05 units short, so the next frame's run reaches the destination.
    PlaceCrowd(destination.z - 0.05f, 2);
    Step();

    EXPECT_EQ(Controller().mCurControlType, EControlType::None);
    EXPECT_EQ(PlayerGiant().transform().position(), destination);
    EXPECT_FALSE(Shows(Controller().number));
    EXPECT_TRUE(Controller().destination->smoke->isPlaying());
    for (LevelTorvikPlayer* member : arriving) EXPECT_FALSE(member->gameObject().activeSelf());
    // The count equals the six arrivals, so nothing else was waiting in the pool.
    EXPECT_EQ(Pool().waiting(), arriving.size());

    // The arrival has two stages. Control is taken away at once, but the giant fight and its panel
    // wait until the giant has grown, which takes more than a quarter of a second and less than
    // three quarters.
    Simulate(0.25);
    EXPECT_EQ(Controller().mCurControlType, EControlType::None) << "the giant is still growing";
    EXPECT_FALSE(Shows(Screen().gamingPanel));
    ASSERT_TRUE(StepUntil([] { return Controller().mCurControlType == EControlType::GiantAttack; }, 0.5));
    // Growth ends at exactly twice the size, and both giants wake for the fight.
    EXPECT_EQ(PlayerGiant().transform().localScale(), Vector3::one() * 2);
    EXPECT_TRUE(AnimatorOf(PlayerGiant()).GetBool("Awake"));
    EXPECT_TRUE(AnimatorOf(EnemyGiant()).GetBool("Awake"));
    EXPECT_TRUE(Shows(Screen().gamingPanel));
    // Handed back first to last: the pool gives them out again in the same order.
    for (LevelTorvikPlayer* member : arriving) EXPECT_EQ(Pool().GetInstance(), member);
}

TEST_F(CrowdControllerTest, TapsInTheGiantFightSetTheAttackRateOncePerSecond) {
    Load();
    StartPlay();
    // Placed right on the destination, the crowd skips the run and only the giant's growth remains
    // to wait for.
    PlaceCrowd(layout::kDestinationZ);
    ASSERT_TRUE(StepUntil([] { return Controller().mCurControlType == EControlType::GiantAttack; }, 1));
    Step();  // the first period ends in the fight's first frame, with no taps
    engine::Animator& giant = AnimatorOf(PlayerGiant());
    EXPECT_FLOAT_EQ(giant.GetFloat("AttackSpeed"), 0.8f);
    EXPECT_TRUE(Shows(Screen().hitTap));
    Tap();
    EXPECT_FALSE(Shows(Screen().hitTap)) << "the tap hint hides at the first tap";
    // With the first tap this makes five, all within the same one-second period.
    for (int i = 0; i < 4; ++i) Tap();
    EXPECT_FLOAT_EQ(giant.GetFloat("AttackSpeed"), 0.8f) << "the rate changes only when the period ends";
    Simulate(1);
    // Each tap of the finished period adds 0.3 to the base of 0.8, so five taps give 2.3.
    EXPECT_FLOAT_EQ(giant.GetFloat("AttackSpeed"), 0.8f + 5 * 0.3f);
    // The count starts again with each period, so one without taps falls back to the base rate
    // instead of keeping the last one.
    Simulate(1);
    EXPECT_FLOAT_EQ(giant.GetFloat("AttackSpeed"), 0.8f) << "a second without taps";
}

}  // namespace
}  // namespace crowd_runner_test
