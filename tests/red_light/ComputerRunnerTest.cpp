// The computer contestants on the real level: runs timed by the doll's song, caught like the
// player when they overshoot, never showing the lose page.
#include <algorithm>

#include "platform/core/Log.h"
#include "tests/red_light/RedLightLevel.h"

namespace red_light_test {
namespace {

class ComputerRunnerTest : public RedLightLevel {};

TEST_F(ComputerRunnerTest, TheLevelRacesAtLeastTenComputerContestantsBesideThePlayer) {
    Load();
    EXPECT_GE(Computers().size(), 10u);
    // Each contestant has to watch the very doll of this level, compared by address.
    for (HumanController* human : Computers()) EXPECT_EQ(human->ghost.get(), &Doll());
}

TEST_F(ComputerRunnerTest, BeforeTheStartNoComputerContestantMoves) {
    Load();
    std::vector<Vector3> at;
    for (HumanController* human : Computers()) at.push_back(human->transform().position());
    // Play is not started, so eight seconds pass on the start page.
    Simulate(8);
    // Positions are paired by index, which relies on Computers() giving the same order on both
    // calls.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(Computers()[i]->transform().position(), at[i]);
}

TEST_F(ComputerRunnerTest, AtPitchOneTheFirstRunLastsFourAndAHalfToFiveSeconds) {
    Load(5);
    StartPlay();
    std::vector<HumanController*> humans = Computers();
    // -1 marks a contestant still on its first run. One that never stops keeps it and fails the
    // lower bound below.
    std::vector<float> ranFor(humans.size(), -1);
    // Six seconds of frames, one more than the longest run allowed, so each stop falls inside the
    // recording. A stop seen at frame index 269 counts as 270 / 60 = 4.5 s.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Step();
        for (size_t i = 0; i < humans.size(); ++i)
            if (ranFor[i] < 0 && !humans[i]->IsRun()) ranFor[i] = (frame + 1) / 60.0f;
    }
    for (float sec : ranFor) {
        // The slack of 0.05 s is three frames, since stops are only noticed at frame ends.
        EXPECT_GE(sec, 4.5f - 0.05f);
        EXPECT_LE(sec, 5.0f + 0.05f);
    }
    // The contestants must not all stop together: the longest and shortest runs differ by more
    // than six frames.
    EXPECT_GT(*std::max_element(ranFor.begin(), ranFor.end()) - *std::min_element(ranFor.begin(), ranFor.end()),
              0.1f);
}

TEST_F(ComputerRunnerTest, ComputerContestantsStartRunningWhileTheDollIsStillTurningBack) {
    Load(2);
    StartPlay();
    ASSERT_TRUE(StepUntil([] { return Doll().IsBack(); }, 15));
    // Counts contestants per frame, so one runner seen in ten frames adds ten. Only whether it is
    // above zero matters.
    int runningDuringTurnBack = 0;
    // Ends when the doll has finished turning back, so runs begun with the next song do not count.
    while (Doll().IsBack()) {
        Step();
        for (HumanController* human : Computers())
            if (!IsDead(*human) && human->IsRun()) ++runningDuringTurnBack;
    }
    EXPECT_GT(runningDuringTurnBack, 0);
}

TEST_F(ComputerRunnerTest, CaughtComputerContestantsDieAndTheSoldiersFireButTheLosePageNeverShows) {
    Load(4);
    int shots = 0;
    // Counts the shots of the first soldier only, by listening to its event.
    Soldier(1).BindEvent("Fire", [&shots] { ++shots; });
    StartPlay();
    Simulate(80);  // the player never touches the screen
    int dead = 0;
    for (HumanController* human : Computers()) {
        if (!IsDead(*human)) continue;
        ++dead;
        EXPECT_FALSE(human->IsWin());
        EXPECT_EQ(AnimatorOf(human->gameObject()).currentStateTag(), "Dead");
    }
    // Without a death the checks in the loop would have passed without testing anything.
    EXPECT_GT(dead, 0);
    EXPECT_GE(shots, 1);
    // The player stood still throughout, so deaths of the others must not bring up the player's
    // page.
    EXPECT_EQ(TimesShown(LosePage()), 0);
    EXPECT_EQ(TimesShown(WinPage()), 0);
}

TEST_F(ComputerRunnerTest, AComputerContestantThatReachedTheFinishIsNeverCaught) {
    Load(6);
    StartPlay();
    // Long enough for this seed to bring at least one contestant over the line, as the count below
    // demands.
    Simulate(150);
    int finished = 0;
    for (HumanController* human : Computers()) {
        if (!human->IsWin()) continue;
        ++finished;
        EXPECT_FALSE(IsDead(*human));
        EXPECT_EQ(AnimatorOf(human->gameObject()).currentStateTag(), "Win");
        EXPECT_GT(human->transform().position().z, scenes::red_light::kFinishEndZ);
    }
    EXPECT_GT(finished, 0);
    // Computer finishers must not show the player's win page.
    EXPECT_EQ(TimesShown(WinPage()), 0);
}

/// The player's contestant driven by HumanController (hold-to-run on physics steps) in place of PlayerControl.
class PlayerDrivenHumanTest : public RedLightLevel {
protected:
    // Call it after Load, since it takes the player, doll and soldiers from the loaded level. The
    // tests here call it before StartPlay.
    HumanController& DriveThePlayerWithHumanController() {
        // Switched off first, so that two controllers do not drive the same contestant.
        Player().set_enabled(false);
        auto* human = PlayerObject().AddComponent<HumanController>();
        human->_isPlayer = true;
        human->ghost = &Doll();
        human->soldiers1 = &Soldier(1);
        human->soldiers2 = &Soldier(2);
        return *human;
    }
};

TEST_F(PlayerDrivenHumanTest, ItRunsWhileHeldLogsStopOnReleaseAndLosesWhenCaught) {
    Load();
    HumanController& human = DriveThePlayerWithHumanController();
    StartPlay();
    PointerHeld(true);
    Simulate(1);
    EXPECT_TRUE(human.IsRun());
    EXPECT_GT(PlayerObject().transform().position().z, 0.9f);
    PointerHeld(false);
    Step(2);
    EXPECT_FALSE(human.IsRun());
    EXPECT_EQ(CountLog("Stop"), 1);

    PointerHeld(true);
    // Holding on through the rest of the song and the turn makes the contestant still run when the
    // watch begins; one more frame is enough to be caught.
    ASSERT_TRUE(StepUntil([] { return Doll().IsWatch(); }, 10));
    Step();
    EXPECT_TRUE(IsDead(human));
    EXPECT_TRUE(LosePage().activeSelf());
}

TEST_F(PlayerDrivenHumanTest, AReleaseInAFrameWithoutAPhysicsStepStillStopsTheRun) {
    Load();
    HumanController& human = DriveThePlayerWithHumanController();
    StartPlay();
    PointerHeld(true);
    Simulate(1);
    ASSERT_TRUE(human.IsRun());
    // At 60 frames per second and 50 steps, every sixth frame has no physics step: release in
    // each frame in turn, so that one of them is such a frame.
    for (int phase = 0; phase < 6; ++phase) {
        PointerHeld(true);
        Step(3 + phase);
        ASSERT_TRUE(human.IsRun());
        PointerHeld(false);
        // Three frames at 60 per second span 0.05 s, so at least two physics steps fall in them
        // and the release has time to take effect.
        Step(3);
        EXPECT_FALSE(human.IsRun()) << "released at phase " << phase;
        Simulate(0.5);
    }
}

TEST_F(PlayerDrivenHumanTest, ThroughTheFinishZoneItLogsStopOncePerReleaseNotOnEveryStep) {
    Load();
    HumanController& human = DriveThePlayerWithHumanController();
    StartPlay();
    PlayerObject().transform().set_position({0, 0, scenes::red_light::kFinishStartZ - 0.5f});
    PointerHeld(true);
    ASSERT_TRUE(StepUntil([&human] { return human.IsWin(); }, 2));
    PointerHeld(false);
    Simulate(0.5);  // the zone runs it on, step after step
    // IsRun stays true here although the pointer is up, so the log line has to follow the release
    // and not the state of the run.
    EXPECT_TRUE(human.IsRun());
    EXPECT_EQ(CountLog("Stop"), 1);
    PointerHeld(true);
    Step(3);
    PointerHeld(false);
    Simulate(0.5);
    // The second press and release inside the zone adds exactly one more line.
    EXPECT_EQ(CountLog("Stop"), 2);
}

TEST_F(PlayerDrivenHumanTest, OnceTheClockHasRunOutItStopsAsAtAReleaseAndCannotReachTheLine) {
    Load();
    HumanController& human = DriveThePlayerWithHumanController();
    StartPlay();
    // Shortens the clock so that it runs out while the contestant is still on its way to the line.
    testing_support::LevelClock().cutDownTime = 1;
    PlayerObject().transform().set_position({0, 0, scenes::red_light::kFinishStartZ - 5});
    PointerHeld(true);
    ASSERT_TRUE(StepUntil([] { return testing_support::LevelClock().isLose; }, 2));
    Step(2);
    EXPECT_FALSE(human.IsRun());
    EXPECT_EQ(CountLog("Stop"), 1);
    Simulate(6);  // still holding
    // The pointer is still down, so a held touch that restarted the run would show up here.
    EXPECT_FALSE(human.IsWin());
    EXPECT_EQ(TimesShown(WinPage()), 0);
}

TEST_F(PlayerDrivenHumanTest, OnceDeadItWritesBothDiagnosticLinesOnEveryStep) {
    Load();
    HumanController& human = DriveThePlayerWithHumanController();
    StartPlay();
    PointerHeld(true);
    ASSERT_TRUE(StepUntil([&human] { return IsDead(human); }, 10));
    // Drops the lines written up to the death, so the counts below cover just the next second.
    log.clear();
    Step(60);  // 50 physics steps
    EXPECT_EQ(CountLog("isDeadTrue"), 50);
    EXPECT_EQ(CountLog("canMoveTrue"), 50);
    for (const auto& line : log) {
        // The level is checked for this line only; the other diagnostic is merely counted.
        if (line.text == "isDeadTrue") {
            EXPECT_EQ(line.level, engine::LogLevel::Error);
        }
    }
}

}  // namespace
}  // namespace red_light_test
