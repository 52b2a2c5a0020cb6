// A run recorded in a window replays headless the same on every level, whatever the window's size:
// the player's strokes reach the game in the 1080 x 1920 reference view in both, so a drag is the
// same drag.
#include "AppFixture.h"

#include <SDL.h>

#include <cmath>
#include <map>
#include <tuple>
#include <sstream>

#include "VirtualDisplay.h"
#include "WindowWait.h"
#include "app/desktop/DesktopApp.h"
#include "app/render/GameViewport.h"
#include "app/session/CommandLine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "scenes/BuildList.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"
#include "support/SceneStateHash.h"

namespace {

using app_testing::ScratchFile;

constexpr int kSeed = 3;
constexpr int kFrames = 12 * 60;

/// Where and when the player's finger goes, frame by frame, in pixels of the reference view (y
/// down from the top, as the window counts): a stroke right across 200 pixels and back left across
/// 300, taps over the middle of the view, and a long hold that wanders.
struct Stroke {
    Uint32 type;
    int x, y;
};
using Strokes = std::multimap<long long, Stroke>;

constexpr long long kDragFrom = 90, kDragRightUntil = kDragFrom + 10, kDragLeftUntil = kDragRightUntil + 15;
constexpr int kDragY = 1400;

Strokes PlayerStrokes() {
    Strokes strokes;
    int x = 540;
    strokes.insert({kDragFrom, {SDL_MOUSEBUTTONDOWN, x, kDragY}});
    for (long long frame = kDragFrom + 1; frame <= kDragRightUntil; ++frame)
        strokes.insert({frame, {SDL_MOUSEMOTION, x += 20, kDragY}});
    for (long long frame = kDragRightUntil + 1; frame <= kDragLeftUntil; ++frame)
        strokes.insert({frame, {SDL_MOUSEMOTION, x -= 20, kDragY}});
    strokes.insert({kDragLeftUntil + 1, {SDL_MOUSEBUTTONUP, x, kDragY}});

    long long frame = 160;
    for (int tapX : {240, 400, 540, 680, 840}) {
        for (int tapY : {840, 1120, 1400}) {
            strokes.insert({frame, {SDL_MOUSEBUTTONDOWN, tapX, tapY}});
            strokes.insert({frame, {SDL_MOUSEBUTTONUP, tapX, tapY}});  // within the frame: a tap
            frame += 12;
        }
    }
    strokes.insert({frame, {SDL_MOUSEBUTTONDOWN, 540, 1200}});
    for (int step = 1; step <= 90; ++step)
        strokes.insert({frame + step, {SDL_MOUSEMOTION, 540 + 2 * (step % 30) - 30, 1200 + 2 * (step / 3)}});
    strokes.insert({frame + 91, {SDL_MOUSEBUTTONUP, 540, 1260}});
    return strokes;
}

/// Pushes the stroke as the window's mouse event: at the window unit where that point of the view
/// shows (an X11 window has a pixel a unit).
void Push(const Stroke& stroke, const app::GameViewport& view, SDL_Point& last) {
    const SDL_Point at{view.x + static_cast<int>(std::lround(stroke.x * view.width / 1080.0)),
                       view.y + static_cast<int>(std::lround(stroke.y * view.height / 1920.0))};
    SDL_Event e{};
    e.type = stroke.type;
    if (stroke.type == SDL_MOUSEMOTION) {
        e.motion.x = at.x;
        e.motion.y = at.y;
        e.motion.xrel = at.x - last.x;
        e.motion.yrel = at.y - last.y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = at.x;
        e.button.y = at.y;
    }
    last = at;
    SDL_PushEvent(&e);
}

/// The window the run is recorded in: the game's 540 x 960, or one resized to leave bars beside a
/// view whose scale is no whole number (562 x 1000).
struct WindowSize {
    int width, height;
};

struct PlayedRun {
    std::vector<std::uint64_t> hashes;  // one a frame, after it
    std::vector<std::string> trace;
    app::LevelResult result = app::LevelResult::None;
};

class WindowRecordingTest : public app_testing::VirtualDisplayTest,
                            public ::testing::WithParamInterface<std::tuple<int, WindowSize>> {};

float CrowdX() {
    engine::GameObject* crowd = engine::GameObject::Find("Crowd");
    return crowd ? crowd->transform().position().x : 0;
}

}  // namespace

TEST_P(WindowRecordingTest, TheRunRecordedInTheWindowReplaysHeadlessFrameForFrame) {
    if (!OnVirtualDisplay()) return RunOnVirtualDisplay();
    const auto [level, windowSize] = GetParam();
    ScratchFile recording("recording.txt"), windowTrace("window.jsonl"), headlessTrace("headless.jsonl");

    // The window: the level's start script, then the player's strokes.
    const std::string levelArg = std::to_string(level), seedArg = std::to_string(kSeed),
                      seconds = std::to_string(kFrames * app::kFixedFrameSec), recordPath = recording.path(),
                      tracePath = windowTrace.path();
    // Low graphics: the software renderer's smoothed edges and shadows are most of such a run's
    // time, and the picture is not what is compared.
    const char* argv[] = {"sixtrials", "--level",  levelArg.c_str(),   "--seed",  seedArg.c_str(), "--seconds",
                          seconds.c_str(), "--record", recordPath.c_str(), "--trace", tracePath.c_str(),
                          "--low-graphics"};
    app::CommandLine commandLine = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    commandLine.session.input = app::ParseInputScript("0.2 start\n", "start.txt");
    const Strokes strokes = PlayerStrokes();
    const bool crowdRunner = level == scenes::BuildIndexOf(scenes::crowd_runner::kSceneName);
    SDL_Point last{0, 0};
    SDL_Point drawableWhilePlaying{0, 0};
    float crowdBeforeDrag = 0, crowdAfterRightDrag = 0;
    PlayedRun window;
    std::ostringstream out, err;
    int code = app::RunDesktop(commandLine, app::GameContent::Game(), out, err, [&] {
        window.hashes.push_back(testing_support::SceneStateHash(engine::Engine::Current()));
        SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
        const long long frame = engine::Time::frameCount();
        if (frame == 1) {
            SDL_SetWindowSize(sdlWindow, windowSize.width, windowSize.height);
            EXPECT_TRUE(app_testing::WaitForWindow([&] {
                const app::PixelSize now = app_testing::DrawableNow();
                return now.width == windowSize.width && now.height == windowSize.height;
            })) << "the X server never gave the window its new size";
        }
        if (frame == kDragFrom) {
            crowdBeforeDrag = CrowdX();
            SDL_GL_GetDrawableSize(sdlWindow, &drawableWhilePlaying.x, &drawableWhilePlaying.y);
        }
        if (frame == kDragRightUntil + 1) crowdAfterRightDrag = CrowdX();
        // Events pushed now are polled at the start of the next frame.
        const app::GameViewport view = app::GameViewport::Fit(windowSize.width, windowSize.height);
        auto [from, to] = strokes.equal_range(frame);
        for (auto it = from; it != to; ++it) Push(it->second, view, last);
    });
    ASSERT_EQ(code, 0) << err.str();
    ASSERT_EQ(drawableWhilePlaying.x, windowSize.width);
    ASSERT_EQ(drawableWhilePlaying.y, windowSize.height);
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
        // A stroke across 200 pixels of the view (100 units of the 540-wide window) steers one unit,
        // as on a 1080-wide phone (to the window unit the view's point was rounded to).
        EXPECT_NEAR(crowdAfterRightDrag - crowdBeforeDrag, 1.0f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, WindowRecordingTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(scenes::GameLevels().size())),
                       ::testing::Values(WindowSize{540, 960}, WindowSize{810, 1000})),
    [](const ::testing::TestParamInfo<std::tuple<int, WindowSize>>& info) {
        const WindowSize size = std::get<1>(info.param);
        return "Level" + std::to_string(std::get<0>(info.param)) + "In" + std::to_string(size.width) + "x" +
               std::to_string(size.height);
    });
