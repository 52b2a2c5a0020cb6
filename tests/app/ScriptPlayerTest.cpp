/*
 * Plays input scripts through a game session and checks what the scene sampled in each frame, what
 * was logged and which warnings reached stderr. StartWith parses the text under the name play.txt,
 * which is why warnings begin with that name and a line number. Run then steps the frames, and At
 * turns a script time into the sample of its frame. A time can only be looked up after enough
 * frames have run. The later tests cover `start`, which plays the level's own start script from
 * that moment.
 */
#include "AppFixture.h"
#include <fmt/format.h>


using app::ParseInputScript;
using app_testing::InputSample;
using app_testing::SessionTest;

namespace {

class ScriptPlayerTest : public SessionTest {
protected:
    std::unique_ptr<app::GameSession> StartWith(const std::string& script) {
        app::SessionOptions options;
        options.input = ParseInputScript(script, "play.txt");
        return Start(std::move(options));
    }
    /// The sample of the frame that starts at `timeSec` (frame 1 starts at 0).
    const InputSample& At(double timeSec) {
        // Adding a half rounds to the nearest frame, so a product just under a whole number still
        // finds its frame: 0.1 gives 6.5, cut to index 6, the seventh frame.
        size_t index = static_cast<size_t>(timeSec * 60 + 0.5);
        // This only records the failure. The bounds-checked at() below then throws, so a time
        // beyond the frames run never yields a stray reference.
        EXPECT_LT(index, game.samples.size());
        return game.samples.at(index);
    }
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        for (const std::string& line : log) lines.push_back(line);
        return lines;
    }
    void RecordLog() {
        engine::Log::SetEchoToStderr(false);
        // The sink keeps a pointer to this fixture and appends to `log`, so it must not be called
        // once the fixture is gone.
        engine::Log::AddSink([this](engine::LogLevel, const std::string& text) { log.push_back(text); });
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ScriptPlayerTest, PointerVerbsPressMoveAndReleaseAtTheirFrames) {
    // The hold presses at 0.5 s and lets go 0.1 s later, at 0.6 s, which is index 36. The 40
    // frames run below reach index 39.
    auto session = StartWith("0.1 down 100 200\n0.2 move 300 400\n0.3 up\n0.4 tap 50 60\n0.5 hold 7 8 0.1\n");
    Run(*session, 40);

    EXPECT_FALSE(At(0.05).held);
    EXPECT_TRUE(At(0.1).down);
    EXPECT_EQ(At(0.1).position, engine::Vector3(100, 200, 0));
    EXPECT_TRUE(At(0.15).held);
    EXPECT_FALSE(At(0.15).down);
    EXPECT_EQ(At(0.2).position, engine::Vector3(300, 400, 0));
    EXPECT_TRUE(At(0.2).held);
    EXPECT_TRUE(At(0.3).up);
    EXPECT_FALSE(At(0.3).held);
    EXPECT_EQ(At(0.3).position, engine::Vector3(300, 400, 0));  // `up` without a position stays put

    // A tap is a press and a release within one frame.
    const InputSample& tap = At(0.4);
    EXPECT_TRUE(tap.down && tap.held && tap.up);
    EXPECT_EQ(tap.position, engine::Vector3(50, 60, 0));
    EXPECT_FALSE(At(0.4 + 1.0 / 60).held);

    EXPECT_TRUE(At(0.5).down);
    EXPECT_TRUE(At(0.55).held);
    EXPECT_TRUE(At(0.6).up);
}

TEST_F(ScriptPlayerTest, KeysGoDownAndUp) {
    auto session = StartWith("0.1 keydown Space\n0.2 keyup Space\n");
    Run(*session, 20);
    EXPECT_FALSE(At(0.05).space);
    EXPECT_TRUE(At(0.1).spaceDown);
    EXPECT_TRUE(At(0.15).space);
    EXPECT_FALSE(At(0.15).spaceDown);
    EXPECT_TRUE(At(0.2).spaceUp);
    EXPECT_FALSE(At(0.2).space);
}

TEST_F(ScriptPlayerTest, ClickPressesTheButtonAtItsPathAndWarnsWithTheLineWhenThereIsNone) {
    auto session = StartWith("0 click Canvas/Page/Go\n0.1 click Canvas/Page/Go\n0.2 click Canvas/Nowhere\n");
    // Called once the session exists, so `log` holds just the lines written from here on and can
    // be compared whole.
    RecordLog();
    testing::internal::CaptureStderr();
    Run(*session, 20);
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LogLines(), std::vector<std::string>{"go A"});  // the page hid itself: the second click finds no active button
    EXPECT_NE(warnings.find("play.txt:2: no active button at 'Canvas/Page/Go'"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("play.txt:3: no active button at 'Canvas/Nowhere'"), std::string::npos) << warnings;
}

TEST_F(ScriptPlayerTest, StartPlaysTheActiveLevelsStartScriptFromThatMoment) {
    // A time with `+` counts from the event before it: the reload is due 0.5 s after the click.
    // With `start` at 1 s that makes 1.5 s, the start of frame 91.
    game.startScript = "0 click Canvas/Page/Go\n+0.5 click Canvas/Reload\n";
    auto session = StartWith("1 start\n1 tap 5 1900\n");
    RecordLog();
    // Frame 60 starts at 59/60 s, just short of `start`, so nothing may have been clicked yet.
    Run(*session, 60);
    EXPECT_TRUE(log.empty());
    Run(*session, 1);  // frame 61, which starts at 1 s
    EXPECT_EQ(LogLines(), std::vector<std::string>{"go A"});
    EXPECT_TRUE(game.samples.back().down);  // the tap written after `start` follows its clicks
    // Ends with frame 90, which starts at about 1.483 s. The reload must still be waiting, and the
    // single frame after this one brings it.
    Run(*session, 29);
    EXPECT_EQ(log.size(), 1u);
    Run(*session, 1);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"go A", "reload"}));
}

TEST_F(ScriptPlayerTest, AStartScriptThatCannotBePlayedIsReportedAndSkipped) {
    struct Case {
        std::string startScript;
        std::string warning;
    };
    // The first two warnings point at the `start` line in play.txt. The third also gives the line
    // inside the start script, after the place it was started from.
    const Case cases[] = {
        {"", "play.txt:1: this level has no start script"},
        {"0 click Canvas/Page/Go\n0 start\n", "play.txt:1: a start script may not contain 'start'"},
        {"0 fly\n", "start script (play.txt:1):1: unknown verb 'fly'"},
    };
    for (const Case& c : cases) {
        game.startScript = c.startScript;
        auto session = StartWith("0 start\n");
        RecordLog();
        testing::internal::CaptureStderr();
        Run(*session, 2);
        std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        // In the second case a valid click comes before the forbidden `start`. An empty log shows
        // that the script is refused as a whole, not played up to the bad line.
        EXPECT_TRUE(log.empty()) << c.startScript;
        // The session ends before the log is cleared, so lines it may write while closing do not
        // leak into the next case.
        session.reset();
        log.clear();
    }
}

TEST_F(ScriptPlayerTest, EveryStartOfALongScriptOfStartsPlaysItsStartScript) {
    // Each start script's events wait apart from the script's lines, so the 20,000th `start` costs
    // what the first did (the cost curve is in bench/app_script_player).
    game.startScript = "0 tap 5 1900\n";
    constexpr int kStarts = 20000;
    std::string script;
    // One `start` for each frame. Nine decimals keep the written time close to the frame's own:
    // frame index 1 becomes 0.016666667.
    for (int frame = 0; frame < kStarts; ++frame) script += fmt::format("{:.9f} start\n", frame / 60.0);
    auto session = StartWith(script);
    Run(*session, kStarts);
    ASSERT_EQ(game.samples.size(), static_cast<size_t>(kStarts));
    size_t taps = 0;
    // Adds 1 for a sample with press and release together at the tap's position, so a tap that is
    // lost or slips into another frame's tap lowers the count.
    for (const InputSample& sample : game.samples)
        taps += sample.down && sample.up && sample.position == engine::Vector3(5, 1900, 0);
    EXPECT_EQ(taps, static_cast<size_t>(kStarts));
}
