/*
 * Runs sessions that write a trace and compares the file with the expected JSON lines. StartTraced
 * gives the session the scratch file's path, the test makes things happen, and destroying the
 * session completes the file before it is read. Events between two frames carry the number of the
 * frame last run, or 0 before the first.
 */
#include "AppFixture.h"

#include "platform/core/Time.h"

using app_testing::ScratchFile;
using app_testing::SessionTest;

namespace {

class TraceTest : public SessionTest {
protected:
    // A fixture member, so the file outlives the session that a test holds in a local variable.
    ScratchFile trace{"trace.jsonl"};

    std::unique_ptr<app::GameSession> StartTraced(const std::string& script = "") {
        app::SessionOptions options;
        options.tracePath = trace.path();
        if (!script.empty()) options.input = app::ParseInputScript(script, "play.txt");
        auto session = Start(std::move(options));
        engine::Log::SetEchoToStderr(false);
        return session;
    }
};

}  // namespace

TEST_F(TraceTest, EveryKindOfEventIsOneJsonLineWithItsFrameAndGameTime) {
    auto session = StartTraced("0.5 click Canvas/Page/Go\n");  // logs "go A", then hides the page
    Run(*session, 31);  // the click comes inside frame 31 (which starts at 0.5 s), when it samples input
    engine::Debug::LogWarning("careful: \"quotes\", \\ and 中文\n");
    // Stamped with frame 31 and 31/60 s, the state that frame left. Frame 32 then runs without
    // moving game time, so the change back to 1 shows frame 32 at the same 0.516667.
    engine::Time::set_timeScale(0);
    Run(*session, 1);
    engine::Time::set_timeScale(1);
    // Only asks for the scene. Its line appears in frame 33 at 0.533333, which is 32/60 s, because
    // one of the 33 frames added no time.
    engine::SceneManager::LoadScene(1);
    Run(*session, 1);
    session.reset();  // flushes and closes the trace

    // Raw strings, so each backslash is a character of the file: quotes, backslash and newline
    // arrive escaped, the Chinese text as it is.
    const std::vector<std::string> expected = {
        R"({"frame":0,"time":0,"type":"scene","buildIndex":0})",
        R"({"frame":31,"time":0.5,"type":"log","level":"info","text":"go A"})",
        R"({"frame":31,"time":0.5,"type":"active","path":"Canvas/Page","active":false})",
        R"({"frame":31,"time":0.516667,"type":"log","level":"warning","text":"careful: \"quotes\", \\ and 中文\n"})",
        R"({"frame":31,"time":0.516667,"type":"timeScale","timeScale":0})",
        R"({"frame":32,"time":0.516667,"type":"timeScale","timeScale":1})",
        R"({"frame":33,"time":0.533333,"type":"scene","buildIndex":1})",
    };
    EXPECT_EQ(trace.Lines(), expected);
}

TEST_F(TraceTest, ObjectsSwitchedOnAndOffBySceneCodeAreTracedWithTheirPaths) {
    auto session = StartTraced();
    engine::GameObject* page = engine::GameObject::Find("Page");
    page->SetActive(false);
    page->SetActive(false);  // no change, no line
    page->SetActive(true);
    session.reset();
    std::vector<std::string> lines = trace.Lines();
    // The scene's own line comes first, then one for each real change. A line for the repeated
    // call would make four.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], R"({"frame":0,"time":0,"type":"active","path":"Canvas/Page","active":false})");
    EXPECT_EQ(lines[2], R"({"frame":0,"time":0,"type":"active","path":"Canvas/Page","active":true})");
}

TEST_F(TraceTest, ATraceThatCannotBeWrittenStopsTheSessionBeforeItStarts) {
    app::SessionOptions options;
    options.tracePath = "/nonexistent-folder/trace.jsonl";
    try {
        Start(std::move(options));
        ADD_FAILURE() << "the session started";
    } catch (const app::SessionError& error) {
        // rfind with position 0 tests for a prefix, so the message may go on after these words.
        EXPECT_EQ(std::string(error.what()).rfind("/nonexistent-folder/trace.jsonl: cannot write the trace file", 0), 0u)
            << error.what();
    }
}
