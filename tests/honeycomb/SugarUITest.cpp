// The honeycomb screen on the real scene: the countdown that waits for the start control, the
// warning flash and the release hint, and what the result pages' controls load.
#include "platform/core/SceneManager.h"
#include "tests/honeycomb/HoneycombLevel.h"

namespace honeycomb_test {
namespace {

using SugarUITest = HoneycombLevel;

TEST_F(SugarUITest, TheClockWaitsForTheStartControl) {
    Load();
    EXPECT_EQ(Clock(), "60 00");
    // Runs past the full countdown without pressing the start control, so a clock started by the
    // load would already have lost the level here.
    Simulate(SugarUI::kCountdownSec + 5);
    EXPECT_EQ(Clock(), "60 00");
    EXPECT_FALSE(Failed());

    StartPlay();
    EXPECT_FALSE(::Showing(Screen().beginPanel));
    Simulate(1);
    EXPECT_NEAR(ClockSeconds(), SugarUI::kCountdownSec - 1, 0.03);
}

TEST_F(SugarUITest, TheClockRunsDownToZeroNeverShowingANegativeTimeAndTheLevelIsLost) {
    Load();
    StartPlay();
    int frames = 0;
    // The limit of 70 simulated seconds is ten more than the 60 on the clock, so a level that is
    // never lost ends the loop and fails the assertion after it instead of hanging.
    while (!Failed() && frames < 70 * 60) {
        Step();
        ++frames;
        ASSERT_NE(Clock().front(), '-') << "after " << frames << " frames";
    }
    ASSERT_TRUE(Failed());
    EXPECT_NEAR(frames / 60.0, SugarUI::kCountdownSec, 0.05);
    EXPECT_EQ(Clock(), SugarUI::kTimeUpText);
    EXPECT_EQ(FailedLine(), layout::kTimeUpLine);
    EXPECT_FALSE(::Showing(Screen().gamingPanel));
    EXPECT_FALSE(Carving().mCanControl);
    Hold(1);
    EXPECT_EQ(Carving().ProgressValue(), 0) << "the needle no longer moves";
}

TEST(SugarUITimeTextTest, TheClockShowsTwoDecimalsWithASpaceForThePoint) {
    // These seconds are exact in binary, so the expected texts do not depend on how a float such
    // as 0.1 happens to round.
    const std::pair<float, const char*> cases[] = {{60, "60 00"}, {12.5f, "12 50"}, {9.25f, "9 25"}, {0.5f, "0 50"}};
    for (auto [seconds, shown] : cases) EXPECT_EQ(SugarUI::TimeText(seconds), shown) << seconds;
}

TEST_F(SugarUITest, TheFlashFadesInFromTransparentAndTheHintShowsDuringTheFirstWarningOnly) {
    Load();
    StartPlay();
    EXPECT_FALSE(ReleaseHintShown());
    PointerHeld(true);
    float brightest = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        Step();
        // The flash rises and falls while the pointer is held, so its peak is kept; the alpha on
        // the last frame alone could be near zero.
        brightest = std::max(brightest, Screen().warningPanel->color.a);
    }
    EXPECT_TRUE(ReleaseHintShown());
    EXPECT_GT(brightest, 0.5f);
    EXPECT_LE(brightest, SugarUI::kWarningAlpha + 1e-6f);

    Release();
    EXPECT_EQ(Screen().warningPanel->color, (engine::Color{1, 1, 1, 0}));
    EXPECT_FALSE(ReleaseHintShown());

    PointerHeld(true);
    ASSERT_TRUE(StepUntil([] { return Flashing(); }, 3));
    EXPECT_LT(Screen().warningPanel->color.a, 0.3f) << "the second flash starts from transparent";
    Simulate(0.5);
    EXPECT_FALSE(ReleaseHintShown());
}

TEST_F(SugarUITest, TheFlashPassesTenTimesToAndFromItsBrightestThenStaysClear) {
    Load();
    StartPlay();
    Screen().OpenWarning();
    constexpr int kPassFrames = 21;  // 0.35 s
    // Odd passes end at the brightest and even ones at clear, so pass 10 ends clear. Pass 11 is
    // checked as well because a flash that kept going would be bright again there.
    for (int pass = 1; pass <= SugarUI::kWarningPasses + 1; ++pass) {
        Step(kPassFrames);
        const bool atBrightest = pass % 2 == 1 && pass <= SugarUI::kWarningPasses;
        EXPECT_NEAR(Screen().warningPanel->color.a, atBrightest ? SugarUI::kWarningAlpha : 0, 0.01) << "pass " << pass;
    }
}

TEST_F(SugarUITest, AShapeCarvedOutAsTheClockRunsOutIsStillWon) {
    Load();
    StartPlay();
    Simulate(SugarUI::kCountdownSec - 0.5);
    ASSERT_FALSE(Failed());
    // With no speed of its own the needle stays at the end of the outline, where the next line
    // puts it, while the pointer is held for one frame. Half a second is left on the clock at this
    // point.
    Carving().speed = 0;
    Carving().SetPosAndRot(Carving().OutlineLength());
    PointerHeld(true);
    Step();
    PointerHeld(false);
    Step();
    // Taken before the wait for the rise, so an equal text afterwards shows that not even a
    // hundredth of a second was counted.
    const std::string stoppedAt = Clock();
    Simulate(SugarController::kRiseSec + 0.1);
    EXPECT_TRUE(Complete());
    EXPECT_FALSE(Failed());
    EXPECT_EQ(Clock(), stoppedAt) << "the clock stops when the outline is carved";
}

}  // namespace
}  // namespace honeycomb_test
