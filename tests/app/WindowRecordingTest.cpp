// A run recorded in the 540 x 960 window replays headless the same on every level: the player's
// strokes reach the game in the 1080 x 1920 reference view in both, so a drag is the same drag.
#include "AppFixture.h"

#include <SDL.h>

#include <map>
#include <sstream>

#include "VirtualDisplay.h"
#include "app/CommandLine.h"
#include "app/desktop/DesktopApp.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "scenes/BuildList.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"
#include "support/SceneStateHash.h"

namespace {

using app_testing::ScratchFile;

constexpr int kSeed = 3;
constexpr int kFrames = 12 * 60;

/// Where and when the player's finger goes in the window (window units, y down), frame by frame:
/// a stroke right across 100 units and back left across 150, taps over the middle of the view, and
/// a long hold that wanders.
struct Stroke {
    Uint32 type;
    int x, y;
};
using Strokes = std::multimap<long long, Stroke>;

constexpr long long kDragFrom = 90, kDragRightUntil = kDragFrom + 10, kDragLeftUntil = kDragRightUntil + 15;
constexpr int kDragY = 700;

Strokes PlayerStrokes() {
    Strokes strokes;
    int x = 270;
    strokes.insert({kDragFrom, {SDL_MOUSEBUTTONDOWN, x, kDragY}});
    for (long long frame = kDragFrom + 1; frame <= kDragRightUntil; ++frame)
        strokes.insert({frame, {SDL_MOUSEMOTION, x += 10, kDragY}});
    for (long long frame = kDragRightUntil + 1; frame <= kDragLeftUntil; ++frame)
        strokes.insert({frame, {SDL_MOUSEMOTION, x -= 10, kDragY}});
    strokes.insert({kDragLeftUntil + 1, {SDL_MOUSEBUTTONUP, x, kDragY}});

    long long frame = 160;
    for (int tapX : {120, 200, 270, 340, 420}) {
        for (int tapY : {420, 560, 700}) {
            strokes.insert({frame, {SDL_MOUSEBUTTONDOWN, tapX, tapY}});
            strokes.insert({frame, {SDL_MOUSEBUTTONUP, tapX, tapY}});  // within the frame: a tap
            frame += 12;
        }
    }
    strokes.insert({frame, {SDL_MOUSEBUTTONDOWN, 270, 600}});
    for (int step = 1; step <= 90; ++step)
        strokes.insert({frame + step, {SDL_MOUSEMOTION, 270 + (step % 30) - 15, 600 + step / 3}});
    strokes.insert({frame + 91, {SDL_MOUSEBUTTONUP, 270, 630}});
    return strokes;
}

void Push(const Stroke& stroke, SDL_Point& last) {
    SDL_Event e{};
    e.type = stroke.type;
    if (stroke.type == SDL_MOUSEMOTION) {
        e.motion.x = stroke.x;
        e.motion.y = stroke.y;
        e.motion.xrel = stroke.x - last.x;
        e.motion.yrel = stroke.y - last.y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = stroke.x;
        e.button.y = stroke.y;
    }
    last = {stroke.x, stroke.y};
    SDL_PushEvent(&e);
}

struct PlayedRun {
    std::vector<std::uint64_t> hashes;  // one a frame, after it
    std::vector<std::string> trace;
    app::LevelResult result = app::LevelResult::None;
};

class WindowRecordingTest : public app_testing::VirtualDisplayTest, public ::testing::WithParamInterface<int> {};

float CrowdX() {
    engine::GameObject* crowd = engine::GameObject::Find("Crowd");
    return crowd ? crowd->transform().position().x : 0;
}

}  // namespace

TEST_P(WindowRecordingTest, TheRunRecordedInTheWindowReplaysHeadlessFrameForFrame) {
    if (!OnVirtualDisplay()) return RunOnVirtualDisplay();
    const int level = GetParam();
    ScratchFile recording("recording.txt"), windowTrace("window.jsonl"), headlessTrace("headless.jsonl");

    // The window: the level's start script, then the player's strokes.
    const std::string levelArg = std::to_string(level), seedArg = std::to_string(kSeed),
                      seconds = std::to_string(kFrames * app::kFixedFrameSec), recordPath = recording.path(),
                      tracePath = windowTrace.path();
    const char* argv[] = {"sixtrials", "--level",  levelArg.c_str(),   "--seed",  seedArg.c_str(), "--seconds",
                          seconds.c_str(), "--record", recordPath.c_str(), "--trace", tracePath.c_str()};
    app::CommandLine commandLine = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    commandLine.session.input = app::ParseInputScript("0.2 start\n", "start.txt");
    const Strokes strokes = PlayerStrokes();
    const bool crowdRunner = level == scenes::BuildIndexOf(scenes::crowd_runner::kSceneName);
    SDL_Point last{0, 0};
    float crowdBeforeDrag = 0, crowdAfterRightDrag = 0;
    PlayedRun window;
    std::ostringstream out, err;
    int code = app::RunDesktop(commandLine, app::GameContent::Game(), out, err, [&] {
        window.hashes.push_back(testing_support::SceneStateHash(engine::Engine::Current()));
        const long long frame = engine::Time::frameCount();
        if (frame == kDragFrom) crowdBeforeDrag = CrowdX();
        if (frame == kDragRightUntil + 1) crowdAfterRightDrag = CrowdX();
        // Events pushed now are polled at the start of the next frame.
        auto [from, to] = strokes.equal_range(frame);
        for (auto it = from; it != to; ++it) Push(it->second, last);
    });
    ASSERT_EQ(code, 0) << err.str();
    window.trace = windowTrace.Lines();

    // Headless, from the recording alone.
    PlayedRun headless;
    {
        app::SessionOptions options;
        options.level = level;
        options.seed = kSeed;
        options.input = app::LoadInputScript(recording.path());
        options.tracePath = headlessTrace.path();
        app::GameSession session(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        for (int frame = 0; frame < kFrames; ++frame) {
            session.FixedFrame();
            headless.hashes.push_back(testing_support::SceneStateHash(engine::Engine::Current()));
        }
        session.Finish();
    }
    headless.trace = headlessTrace.Lines();

    std::string recorded;
    for (const std::string& line : recording.Lines()) recorded += line + "\n";
    for (const char* verb : {" click ", " down ", " move ", " up ", " tap "})
        EXPECT_NE(recorded.find(verb), std::string::npos) << verb << " in\n" << recorded;
    ASSERT_EQ(window.hashes.size(), static_cast<size_t>(kFrames)) << out.str();
    auto [atWindow, atHeadless] = std::mismatch(window.hashes.begin(), window.hashes.end(), headless.hashes.begin());
    EXPECT_EQ(atWindow, window.hashes.end()) << "the runs part after frame " << (atWindow - window.hashes.begin() + 1)
                                             << "\n" << recorded;
    EXPECT_EQ(window.trace, headless.trace);
    if (crowdRunner) {
        // 100 window units are 200 pixels of the reference view: one unit of steering, one stroke.
        EXPECT_FLOAT_EQ(crowdAfterRightDrag - crowdBeforeDrag, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WindowRecordingTest,
                         ::testing::Range(0, static_cast<int>(scenes::GameLevels().size())));
