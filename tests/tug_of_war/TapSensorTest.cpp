// The tap sensor on the real scene: the force's drain and taps, the drifting band and its rules,
// the gauge as drawn, the tapping hint, and the end of it all at StopClick.
#include "TugOfWarLevel.h"

#include <algorithm>

#include "framework/GameEventSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace TugOfWar {

/// Puts the force where no tapping can: exactly on a bound.
struct ClickSensorProbe {
    // Writes the field directly, past taps and drain; the side does not change until a band check
    // runs.
    static void SetForce(ClickSensor& sensor, float force) { sensor.mForce = force; }
    // Runs the band check without a frame, which would drain the force off the bound first.
    static void ModeCheck(ClickSensor& sensor) { sensor.ModeCheck(); }
};

}  // namespace TugOfWar

namespace tug_of_war_test {
namespace {

using TugOfWar::ClickSensor;
using TugOfWar::ClickSensorProbe;
using TugOfWar::PullTarget;

// These tests tap or wait, then compare the sensor's force and bounds with the side the match
// pulls, the gauge's markers and the log. Force and bounds run from 0 to 100, and the force drains
// every frame until StopClick. The band's goals vary from run to run, so tests accept ranges or
// compare one frame with the last instead of expecting fixed bounds.
class TapSensorTest : public TugOfWarLevel {
protected:
    static float MarkerY(const char* name) {
        return CanvasElement(std::string("Gauge/") + name).GetComponent<engine::RectTransform>()->anchoredPosition.y;
    }
};

TEST_F(TapSensorTest, WithoutTapsTheForceDrainsFromTenToZeroInAboutSevenTenthsOfASecondAndStaysThere) {
    Load();
    const int frames = FramesUntil([] { return Sensor().Force() == 0; }, 2) + 1;  // Load ran the first
    // 0.71 s is 42.6 frames; with two frames of tolerance, counts from 41 to 44 pass.
    EXPECT_NEAR(frames * kFrame, 0.71, 2 * kFrame);
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_EQ(Sensor().Force(), 0);
    }
}

TEST_F(TapSensorTest, EveryTapRaisesTheForceAndLogsTheSendWarningOfAddForceAndRapidTappingStopsAtAHundred) {
    Load();
    // Lets the force drain to zero, so the single tap below starts from a known value.
    Step(60);
    log.clear();
    Tap();
    // The expected loss is 12 / 60 * 1.1 = 0.22, so the force should read about 6.78.
    EXPECT_NEAR(Sensor().Force(), 7 - 12 * kFrame * 1.1, 0.2) << "7 at no force, less a frame's drain";
    EXPECT_EQ(CountLog(kSendWarning), 1) << "nothing listens to AddForce";

    float highest = 0;
    for (int i = 0; i < 120; ++i) {
        Tap();
        highest = std::max(highest, Sensor().Force());
        ASSERT_LE(Sensor().Force(), 100);
    }
    // Together with the limit checked in the loop, this shows the taps reached the ceiling and did
    // not merely stay below it.
    EXPECT_GT(highest, 99);
    // The log was not cleared again: one warning from the first tap and 120 from the loop.
    EXPECT_EQ(CountLog(kSendWarning), 121);
    // The band drifts, so the side is checked only when its top leaves room for a force above it.
    if (Sensor().Upper() < 99) {
        EXPECT_EQ(Match().Target(), PullTarget::Player) << "far above the band the enemy pulls";
    }
}

TEST_F(TapSensorTest, AForceExactlyOnABoundSendsNothingAndTheLastPullGoesOn) {
    Load();
    ASSERT_TRUE(TapIntoTheBand());
    ClickSensor& sensor = Sensor();
    struct Case {
        const char* what;
        float force;
        PullTarget side;
        bool teamAnimates;
    };
    // The order matters, because a force on a bound keeps whatever side was chosen before it. The
    // lower bound appears twice for that reason: after "inside" it keeps Enemy, after "under the
    // band" and the upper bound it keeps Player.
    const Case cases[] = {
        {"inside", (sensor.Lower() + sensor.Upper()) / 2, PullTarget::Enemy, true},
        {"on the lower bound", sensor.Lower(), PullTarget::Enemy, true},
        {"under the band", sensor.Lower() - 1, PullTarget::Player, false},
        {"on the upper bound", sensor.Upper(), PullTarget::Player, false},
        {"on the lower bound again", sensor.Lower(), PullTarget::Player, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No frame runs between cases, so the bounds read above still hold and the force is not
        // drained.
        ClickSensorProbe::SetForce(sensor, c.force);
        ClickSensorProbe::ModeCheck(sensor);
        EXPECT_EQ(Match().Target(), c.side);
        EXPECT_EQ(TeamAnimates(), c.teamAnimates);
    }
}

TEST_F(TapSensorTest, TheGaugeDrawsTheForceAndTheBandOnFiveHundredUnitsAndTheMarkerShowsWhoPulls) {
    Load();
    int inside = 0;
    for (int i = 0; i < 200; ++i) {
        // Tapping on one frame in seven lets the force rise and sink, so both marker colours come
        // up during the run.
        if (i % 7 == 0) Tap(); else Step();
        const ClickSensor& s = Sensor();
        // Maps 0 to -250, 50 to 0 and 100 to 250, measured from the gauge's centre.
        ASSERT_FLOAT_EQ(MarkerY("Force"), s.Force() / 100 * 500 - 250);
        ASSERT_FLOAT_EQ(MarkerY("Lower"), s.Lower() / 100 * 500 - 250);
        ASSERT_FLOAT_EQ(MarkerY("Upper"), s.Upper() / 100 * 500 - 250);
        const auto* band = CanvasElement("Gauge/Band").GetComponent<engine::RectTransform>();
        // The drawn band is 38 taller than the distance between its markers. Its centre stays
        // midway between them, so it reaches 19 past each.
        ASSERT_FLOAT_EQ(band->sizeDelta.y, MarkerY("Upper") - MarkerY("Lower") + 38);
        ASSERT_FLOAT_EQ(band->anchoredPosition.y, (MarkerY("Upper") + MarkerY("Lower")) / 2);
        // Green while the player's team pulls, red while the other team does.
        const engine::Color marker = CanvasElement("Gauge/Force").GetComponent<engine::Image>()->color;
        const bool pulling = Match().Target() == PullTarget::Enemy;
        ASSERT_EQ(marker.g > marker.r, pulling) << "frame " << i;
        inside += pulling ? 1 : 0;
    }
    // Guards against a run that stays on one side, which would leave the other colour untested.
    EXPECT_GT(inside, 20);
    EXPECT_LT(inside, 180);
}

TEST_F(TapSensorTest, TheBandsNewGoalsFollowHowFarThePlayersTeamHasMoved) {
    struct Case {
        float teamZ;
        float lowestLower, highestLower;  // where the lower bound settles
        float widestExtra;                // what the offset adds to the band's width
    };
    // Ahead (z <= 0) a low band, widening with the lead; behind a high one. Past 5 either way the
    // band is drawn as for a team 5 behind.
    const Case cases[] = {{0, 5, 30, 0}, {-4, 5, 30, 12}, {2, 55, 70, 6}, {6, 55, 70, 15}, {-6, 55, 70, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teamZ);
        Load();
        TeamObject("team00").transform().set_localPosition({0, 0, c.teamZ});  // waiting: nothing moves it
        // One sample a second over twelve seconds covers several sets of goals, not just a single
        // draw.
        for (int second = 0; second < 12; ++second) {
            Step(60);  // new goals come every 2 to 3 s; a second lets the bounds settle
            // The first goals can take up to 3 s to arrive; before that the bounds may still be
            // the ones the scene started with.
            if (engine::Time::time() < 3) continue;
            EXPECT_GE(Sensor().Lower(), c.lowestLower - 1);
            EXPECT_LE(Sensor().Lower(), c.highestLower + 1);
            const float width = Sensor().Upper() - Sensor().Lower();
            // The extra width is 3 per unit of distance, counting at most 5 units: 4 ahead adds
            // 12, and 6 either way adds 15. For 4 ahead the width must lie between 22 and 52, give
            // or take 2 while the bounds settle.
            EXPECT_GE(width, 10 + c.widestExtra - 2);
            EXPECT_LE(width, 40 + c.widestExtra + 2);
        }
    }
}

TEST_F(TapSensorTest, TheBandNeverJumpsEachBoundCoversThirteenPercentOfTheWayToItsGoalAFrame) {
    Load();
    const float lowerAtStart = Sensor().Lower(), upperAtStart = Sensor().Upper();
    // The first difference seen is the first move toward a goal, and the frames below are measured
    // from it.
    ASSERT_GE(FramesUntil([&] { return Sensor().Lower() != lowerAtStart; }, 3), 0) << "the first new goals";
    // The goals stand for at least two seconds; each frame's move is 87 % of the last one.
    float lower = Sensor().Lower(), upper = Sensor().Upper();
    float lowerMove = lower - lowerAtStart, upperMove = upper - upperAtStart;
    EXPECT_LE(std::abs(lowerMove), 0.13f * 25 + 1e-4f) << "13 % of a goal at most 25 away";
    // One second stays well inside the life of these goals, so no new draw breaks the sequence.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const float nextLower = Sensor().Lower(), nextUpper = Sensor().Upper();
        // A first move of 0.13 of the distance leaves 0.87 of it, so the next move is 0.87 times
        // the last. That checks the rule without knowing the goal: a move of 3 must be followed by
        // 2.61.
        ASSERT_NEAR(nextLower - lower, lowerMove * 0.87f, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(nextUpper - upper, upperMove * 0.87f, 1e-3f) << "frame " << frame;
        // The moves have to be worked out before the next line overwrites the old bounds they are
        // measured from.
        lowerMove = nextLower - lower, upperMove = nextUpper - upper;
        lower = nextLower, upper = nextUpper;
    }
}

TEST_F(TapSensorTest, AfterStopClickTapsChangeNothingAndNoEventIsSent) {
    Load();
    StartPlay();
    PushOverTheEdge("team00");
    // The push alone does not stop the sensor; that happens when the match decides, a frame after
    // the fall is reported.
    ASSERT_GE(FramesUntil([] { return !Sensor().ShouldClick(); }, 2), 0);
    const float force = Sensor().Force(), gaugeForce = MarkerY("Force");
    // Drops the warnings from before the stop, so any that remain come from the taps below.
    log.clear();
    for (int i = 0; i < 30; ++i) Tap();
    // Compared exactly: neither a tap nor the usual drain may touch the force any more.
    EXPECT_EQ(Sensor().Force(), force);
    EXPECT_EQ(MarkerY("Force"), gaugeForce) << "the gauge stays as last drawn";
    EXPECT_EQ(CountLog(kSendWarning), 0) << "no AddForce";
}

TEST_F(TapSensorTest, TheHintsHandShowsItsSecondPoseFirstAndAlternatesAboutEverySixthOfASecond) {
    Load();
    // Looks the hand up on every call, so it gives the pose of the current frame.
    auto second = [] { return Shown("click/thumb1"); };
    EXPECT_TRUE(Shown("click/thumb0"));
    EXPECT_FALSE(second());
    int changes = 0;
    bool last = second();
    for (int i = 0; i < 180; ++i) {
        Step();
        ASSERT_NE(Shown("click/thumb0"), second()) << "one pose at a time";
        if (second() != last) {
            if (changes == 0) {
                EXPECT_TRUE(second()) << "the first change shows thumb1";
            }
            ++changes;
            last = second();
        }
    }
    // A change every sixth of a second makes 18 in these 180 frames; the range allows for periods
    // rounded to whole frames.
    EXPECT_GE(changes, 17);
    EXPECT_LE(changes, 20);
}

}  // namespace
}  // namespace tug_of_war_test
