// A recorded session replays to the same input, frame for frame (the window's part is in
// DesktopConventionsTest).
#include "AppFixture.h"

#include <algorithm>

#include "app/session/ScriptRecorder.h"

using app_testing::InputSample;
using app_testing::ScratchFile;
using app_testing::SessionTest;

namespace {

class ScriptRecorderTest : public SessionTest {
protected:
    /// The input samples and log of 90 frames of a session.
    std::vector<InputSample> Play(app::InputScript script, const std::string& recordPath = "") {
        // Both plays share the fixture's `game`, so the samples of the one before have to go
        // first. `log` is not cleared here; the caller empties it between plays.
        game.samples.clear();
        app::SessionOptions options;
        options.input = std::move(script);
        options.recordPath = recordPath;
        // The session is local and ends when Play returns, so it is closed before the caller reads
        // the recording.
        auto session = Start(std::move(options));
        engine::Log::SetEchoToStderr(false);
        engine::Log::AddSink([this](engine::LogLevel, const std::string& text) { log.push_back(text); });
        // 90 frames are 1.5 s, enough for the script's last event at 1 s, in frame 61.
        Run(*session, 90);
        return game.samples;
    }
    std::vector<std::string> log;
};

}  // namespace

namespace app_testing {
// Stands in the namespace of InputSample so that comparing two vectors finds it by
// argument-dependent lookup. The frame number counts too: the same input one frame late is a
// difference.
bool operator==(const InputSample& a, const InputSample& b) {
    return a.frame == b.frame && a.down == b.down && a.held == b.held && a.up == b.up && a.position == b.position &&
           a.spaceDown == b.spaceDown && a.space == b.space && a.spaceUp == b.spaceUp;
}
}  // namespace app_testing

TEST_F(ScriptRecorderTest, ARecordedScriptedRunReplaysToTheSameInputAndClicks) {
    ScratchFile recording("recording.txt");
    const std::string script =
        "0.1 down 100 200\n0.2 move 300 400\n+0.1 up\n0.45 tap 50 60\n0.5 hold 7 8 0.1\n"
        "0.7 keydown Space\n0.8 keyup Space\n1 click Canvas/Page/Go\n";
    std::vector<InputSample> played = Play(app::ParseInputScript(script, "play.txt"), recording.path());
    // Takes the first run's lines and leaves `log` empty, so the replay gathers only its own.
    std::vector<std::string> playedLog = std::exchange(log, {});
    engine::ResetProcess();

    std::vector<std::string> lines = recording.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "# Recorded at seed 1, level 0. Replay it with");
    std::vector<InputSample> replayed = Play(app::LoadInputScript(recording.path()));
    EXPECT_TRUE(played == replayed);
    EXPECT_EQ(log, playedLog);
    // Equal logs alone would also pass if the click were missing from both or doubled in both.
    EXPECT_EQ(std::count(log.begin(), log.end(), "go A"), 1) << "the click was recorded once";
}

TEST(ScriptRecorderFileTest, ARecordingThatCannotBeWrittenSaysSo) {
    EXPECT_THROW(app::ScriptRecorder("/nonexistent-folder/recording.txt", 1, 0), std::runtime_error);
    // On Linux /dev/full opens normally but refuses writes for lack of space. The constructor
    // therefore succeeds, and the failure shows as false from Flush.
    app::ScriptRecorder full("/dev/full", 1, 0);
    full.Frame(0, engine::InputState{});
    EXPECT_FALSE(full.Flush());
}
