// The player's contestant on the real level: hold to run, release to stop, caught when not
// standing while the doll watches, safe once in the finish zone.
#include <string>

#include "tests/red_light/RedLightLevel.h"

namespace red_light_test {
namespace {

class PlayerRunnerTest : public RedLightLevel {
protected:
    /// Counts the shots each soldier fires from now on.
    void CountShots() {
        for (int i : {1, 2}) Soldier(i).BindEvent("Fire", [this, i] { ++shots[i]; });
    }
    bool Turning() const { return !Song().isPlaying() && !Doll().IsWatch() && !Doll().IsBack(); }
    float PlayerZ() { return PlayerObject().transform().position().z; }

    int shots[3] = {0, 0, 0};
};

TEST_F(PlayerRunnerTest, HoldingThroughTheFirstWatchLosesOnceAndBothSoldiersFire) {
    Load();
    CountShots();
    StartPlay();
    PointerHeld(true);
    ASSERT_TRUE(StepUntil([] { return Doll().IsWatch(); }, 10));
    Step();
    EXPECT_TRUE(LosePage().activeSelf());
    EXPECT_EQ(LoseLine(), "You moved while the doll was watching.");
    EXPECT_FALSE(WinPage().activeSelf());
    EXPECT_TRUE(AnimatorOf(PlayerObject()).GetBool("isDead"));
    EXPECT_EQ(AnimatorOf(PlayerObject()).currentStateTag(), "Dead");

    float deadAt = PlayerZ();
    Simulate(20);  // still holding, through more watches
    EXPECT_EQ(TimesShown(LosePage()), 1);
    EXPECT_FLOAT_EQ(PlayerZ(), deadAt);
    EXPECT_GE(shots[1], 1);
    EXPECT_EQ(shots[1], shots[2]);
}

TEST_F(PlayerRunnerTest, NeverTouchingTheScreenIsNeverShotButLosesWhenTheClockRunsOut) {
    Load();
    StartPlay();
    float z = PlayerZ();
    Simulate(scenes::red_light::kClockSec - 1);
    EXPECT_EQ(TimesShown(LosePage()), 0);
    EXPECT_EQ(Clock().timer->text, "00:01");
    Simulate(1.5);
    EXPECT_EQ(TimesShown(LosePage()), 1);
    EXPECT_EQ(LoseLine(), "The clock ran out before you crossed the line.");
    EXPECT_FALSE(Clock().transform().parent()->gameObject().activeSelf()) << "the clock's frame is hidden";
    EXPECT_FALSE(AnimatorOf(PlayerObject()).GetBool("isDead"));
    EXPECT_FLOAT_EQ(PlayerZ(), z);
}

TEST_F(PlayerRunnerTest, OnceTheClockHasRunOutARunEndsAndHoldingCannotReachTheLine) {
    Load();
    StartPlay();
    // A second left, five units from the line, running from the first note of the song: it lasts
    // long enough for the slowest contestant to cross before the doll turns.
    Clock().cutDownTime = 1;
    PlayerObject().transform().set_position({0, 0, scenes::red_light::kFinishStartZ - 5});
    PointerHeld(true);
    ASSERT_TRUE(StepUntil([] { return Clock().isLose; }, 2));
    Step();
    EXPECT_FALSE(Player().IsRun()) << "the run ends with the clock";
    Simulate(6);  // still holding
    EXPECT_FALSE(Player().IsWin());
    EXPECT_EQ(TimesShown(WinPage()), 0);
    EXPECT_LT(PlayerZ(), scenes::red_light::kFinishStartZ);
    // A step across the line in the frame the clock ran out reaches the zone after the loss.
    PlayerObject().transform().set_position({0, 0, scenes::red_light::kFinishStartZ + 0.5f});
    Simulate(0.5);
    EXPECT_EQ(TimesShown(WinPage()), 0);
}

TEST_F(PlayerRunnerTest, HoldingRunsStraightDownTheFieldAtASpeedDrawnOncePerPlay) {
    std::set<int> speeds;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        Load(seed);
        StartPlay();
        Vector3 start = PlayerObject().transform().position();
        PointerHeld(true);
        Simulate(1);
        PointerHeld(false);
        Vector3 end = PlayerObject().transform().position();
        float speed = end.z - start.z;  // world units in one second
        EXPECT_GE(speed, 1.0f - 0.02f);
        EXPECT_LE(speed, 3.0f + 0.02f);
        EXPECT_FLOAT_EQ(end.x, start.x);
        speeds.insert(static_cast<int>(speed * 100));
    }
    EXPECT_GE(speeds.size(), 3u);
}

TEST_F(PlayerRunnerTest, AfterAReleaseTheContestantCreepsOnWhileSlowingDownThenStands) {
    Load();
    StartPlay();
    PointerHeld(true);
    Simulate(0.5);
    PointerHeld(false);
    Step();
    ASSERT_EQ(AnimatorOf(PlayerObject()).currentStateTag(), "Stop");
    float from = PlayerZ();
    ASSERT_TRUE(StepUntil([this] { return AnimatorOf(PlayerObject()).currentStateTag() == "Stand"; }, 2));
    float crept = PlayerZ() - from;
    EXPECT_NEAR(crept, 0.3f * 0.4f, 0.3f / 60 * 2);  // 0.3 units per second through the 0.4 s slow-down
    float standing = PlayerZ();
    Simulate(1);
    EXPECT_FLOAT_EQ(PlayerZ(), standing);
}

/// When, after the doll starts turning, the player lets go; and whether that saves the contestant.
struct ReleaseCase {
    const char* name;
    double releaseAfterTurnStartSec;
    bool survives;
};

// The turn takes about 1.2 s and the slow-down 0.4 s: only a release that leaves time to stand is enough.
const ReleaseCase kReleases[] = {
    {"a release as the song ends", 0.0, true},
    {"a release half-way through the turn", 0.6, true},
    {"a release a second into the turn", 1.0, false},
};

TEST_F(PlayerRunnerTest, ReleasingDuringTheTurnSavesTheContestantOnlyIfItStandsBeforeTheDollWatches) {
    for (const ReleaseCase& c : kReleases) {
        SCOPED_TRACE(c.name);
        Load();
        StartPlay();
        PointerHeld(true);
        ASSERT_TRUE(StepUntil([this] { return Turning(); }, 10));
        Simulate(c.releaseAfterTurnStartSec);
        PointerHeld(false);
        ASSERT_TRUE(StepUntil([] { return Doll().IsWatch(); }, 3));
        Step();
        EXPECT_EQ(AnimatorOf(PlayerObject()).GetBool("isDead"), !c.survives);
        EXPECT_EQ(LosePage().activeSelf(), !c.survives);
    }
}

TEST_F(PlayerRunnerTest, InsideTheFinishZoneTheContestantRunsOnSafelyAndWins) {
    Load();
    StartPlay();
    // Bring the contestant to just short of the finish line.
    PlayerObject().transform().set_position({0, 0, scenes::red_light::kFinishStartZ - 0.5f});
    PointerHeld(true);
    ASSERT_TRUE(StepUntil([] { return Player().IsWin(); }, 5));
    EXPECT_TRUE(WinPage().activeSelf());
    PointerHeld(false);
    // With no touch it keeps running through the zone and out of it.
    ASSERT_TRUE(StepUntil([] { return AnimatorOf(PlayerObject()).GetBool("isWin"); }, 10));
    EXPECT_GT(PlayerZ(), scenes::red_light::kFinishEndZ);
    EXPECT_FALSE(AnimatorOf(PlayerObject()).GetBool("isDead"));
    EXPECT_FALSE(LosePage().activeSelf());
    // Out of the zone: the win animation, and holding the screen no longer runs.
    Step(2);
    EXPECT_EQ(AnimatorOf(PlayerObject()).currentStateTag(), "Win");
    float z = PlayerZ();
    PointerHeld(true);
    Simulate(1);
    EXPECT_FLOAT_EQ(PlayerZ(), z);
    EXPECT_EQ(TimesShown(WinPage()), 1);
}

TEST_F(PlayerRunnerTest, RunningInTheZoneWhileTheDollWatchesIsSafe) {
    Load();
    StartPlay();
    PointerHeld(true);
    ASSERT_TRUE(StepUntil([this] { return Turning(); }, 10));
    Simulate(1.0);
    // A fifth of a second before the doll has turned, the contestant is just inside the zone: even
    // at the top speed it takes a second to cross it.
    PlayerObject().transform().set_position({0, 0, scenes::red_light::kFinishStartZ + 0.4f});
    ASSERT_TRUE(StepUntil([] { return Doll().IsWatch(); }, 1));
    Step(3);
    EXPECT_TRUE(Player().IsWin());
    EXPECT_TRUE(Player().IsRun());
    EXPECT_FALSE(AnimatorOf(PlayerObject()).GetBool("isDead"));
    EXPECT_FALSE(LosePage().activeSelf());
}

}  // namespace
}  // namespace red_light_test
