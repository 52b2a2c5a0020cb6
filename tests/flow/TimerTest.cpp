/*
 * Runs the level clock against the panel scenes: a tick per second of play, a loss on the frame
 * after zero, and a standstill while a result page shows or time is paused. Tests set the clock
 * before its first frame, start play through the Start button and then step frames of chosen
 * length.
 */
#include <string>
#include <vector>

#include "PanelScenes.h"
#include "platform/core/Time.h"

using flow_fixture::PanelSceneTest;

namespace {

class TimerTest : public PanelSceneTest {
protected:
    /// Loads the plain scene with the clock set to `seconds`, as a scene builder would.
    void LoadWithClock(float seconds) {
        // Does the work of Load by hand, because cutDownTime has to be set after the scene is
        // built but before its first frame.
        LoadBuildList(flow_fixture::PanelBuildList(), 1);
        clock = &Clock();
        clock->cutDownTime = seconds;
        Step();
    }
    void StartPlay() { Click("start/Start"); }
    /// Quarter-second frames, exact in binary, so that whole seconds end exactly on a tick.
    void Seconds(int seconds) { Step(seconds * 4, 0.25); }
    bool ClockFrameShown() const { return clock->transform().parent()->gameObject().activeSelf(); }

    // Points into the current scene, so it is valid only after LoadWithClock and is replaced by
    // each further call.
    Timer* clock = nullptr;
};

TEST(TimerText, ShowsWholeMinutesAndSecondsWithTwoDigitsEach) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded (59.9 gives 59), and minutes may grow past two digits.
    const std::vector<Case> cases = {
        {45, "00:45"}, {75, "01:15"}, {0, "00:00"},     {59.9f, "00:59"},
        {600, "10:00"}, {3599, "59:59"}, {6000, "100:00"}, {-5, "00:-05"},
    };
    for (const Case& c : cases) EXPECT_EQ(Timer::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(TimerTest, CountsDownOnceASecondOfPlayAndShowsTheLosePageAfterZero) {
    LoadWithClock(45);
    EXPECT_EQ(ClockText(), "00:45");
    Seconds(2);
    EXPECT_EQ(ClockText(), "00:45");  // idle before play
    StartPlay();
    Seconds(1);
    EXPECT_EQ(ClockText(), "00:44");
    Seconds(44);
    EXPECT_EQ(ClockText(), "00:00");
    EXPECT_FALSE(clock->isLose);
    EXPECT_FALSE(Shown("lose"));
    // Reaching zero only shows "00:00"; the loss takes one more frame.
    Step();
    EXPECT_TRUE(clock->isLose);
    EXPECT_TRUE(Shown("lose"));
    EXPECT_FALSE(ClockFrameShown());
}

TEST_F(TimerTest, AClockAtZeroOrLessLosesOnTheFirstFrameOfPlay) {
    for (float seconds : {0.0f, -3.0f}) {
        LoadWithClock(seconds);
        StartPlay();
        Step();
        EXPECT_TRUE(clock->isLose) << seconds;
        EXPECT_TRUE(Shown("lose")) << seconds;
    }
}

TEST_F(TimerTest, ALongFrameTicksOnceAndTheOvershootCarriesIntoTheNextSecond) {
    // Raises the limit on frame length, which would otherwise shorten the 2.5 second frame below.
    engine::Time::set_maximumDeltaTime(10);
    LoadWithClock(45);
    StartPlay();
    Step(1, 2.5);
    EXPECT_FLOAT_EQ(clock->cutDownTime, 44);
    // The interval starts at 1: 1 - 2.5 + 1 = -0.5. The next 0.1 second takes it to -0.6, which
    // ticks again and leaves 0.4.
    EXPECT_FLOAT_EQ(clock->intervalTime, -0.5f);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(clock->cutDownTime, 43);
    EXPECT_NEAR(clock->intervalTime, 0.4f, 1e-5);
    EXPECT_EQ(ClockText(), "00:43");
}

TEST_F(TimerTest, StandsStillWhileTheWinPageShowsOrTheGameIsPaused) {
    LoadWithClock(45);
    StartPlay();
    PanelObject("win").SetActive(true);
    Seconds(3);
    EXPECT_EQ(ClockText(), "00:45");

    PanelObject("win").SetActive(false);
    engine::Time::set_timeScale(0);
    Seconds(3);
    EXPECT_EQ(ClockText(), "00:45");

    engine::Time::set_timeScale(1);
    Seconds(1);
    EXPECT_EQ(ClockText(), "00:44");
}

TEST_F(TimerTest, StaysIdleOnceTheLosePageShows) {
    LoadWithClock(45);
    StartPlay();
    PanelObject("lose").SetActive(true);
    Seconds(3);
    EXPECT_EQ(ClockText(), "00:45");
    // The page was shown by hand, so the clock stops without recording a loss of its own.
    EXPECT_FALSE(clock->isLose);
}

}  // namespace
