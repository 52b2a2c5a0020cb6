// A run of a level is a function of its seed, input and frame times: the scene's state repeats frame
// for frame, in a window or not (the game sees the same 1080 x 1920 view in a window of any size).
#include "AppFixture.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "VirtualDisplay.h"
#include "app/desktop/DesktopApp.h"
#include "app/session/CommandLine.h"
#include "scenes/BuildList.h"
#include "support/SceneStateHash.h"

namespace {

// A run goes on for a while after the result page shows (the pages' own motion counts too), and
// ends after ten minutes of game even if a bot never finishes.
constexpr int kFramesAfterResult = 2 * 60;
constexpr int kMaxFrames = 600 * 60;

struct PlayedRun {
    std::vector<std::uint64_t> hashes;  // one a frame, after it
    app::LevelResult result = app::LevelResult::None;
};

/// A level played by its bot in 1/60 s frames, as the headless runner plays it: `frames` of them, or
/// by default until a little after its result page shows.
PlayedRun PlayLevel(int level, std::uint32_t seed, int frames = 0) {
    app::SessionOptions options;
    options.level = level;
    options.seed = seed;
    options.autoplay = true;
    app::GameSession session(std::move(options), app::GameContent::Game());
    engine::Log::SetEchoToStderr(false);
    PlayedRun run;
    int end = frames > 0 ? frames : kMaxFrames;
    for (int frame = 0; frame < end; ++frame) {
        session.FixedFrame();
        run.hashes.push_back(testing_support::SceneStateHash(engine::Engine::Current()));
        if (frames == 0 && end == kMaxFrames && session.result() != app::LevelResult::None)
            end = std::min(kMaxFrames, frame + 1 + kFramesAfterResult);
    }
    run.result = session.result();
    return run;
}

/// The first frame (counting from 1) after which two runs differ, or 0.
size_t FirstDifference(const PlayedRun& a, const PlayedRun& b) {
    auto [atA, atB] = std::mismatch(a.hashes.begin(), a.hashes.end(), b.hashes.begin(), b.hashes.end());
    if (atA == a.hashes.end() && atB == b.hashes.end()) return 0;
    return static_cast<size_t>(atA - a.hashes.begin()) + 1;
}

/// Every level of the build list, by build index: each has its bot (BuildListTest).
const auto kLevelsWithBots = ::testing::Range(0, static_cast<int>(scenes::GameLevels().size()));

/// The test's name for a level: its scene's name.
std::string LevelName(const ::testing::TestParamInfo<int>& info) { return std::string(scenes::SceneName(info.param)); }

class DeterminismTest : public ::testing::TestWithParam<int> {};

TEST_P(DeterminismTest, TheLevelPlayedByItsBotRepeatsFrameForFrame) {
    PlayedRun first = PlayLevel(GetParam(), 1), second = PlayLevel(GetParam(), 1);
    EXPECT_EQ(FirstDifference(first, second), 0u) << "the first frame that differs";
    EXPECT_EQ(first.result, app::LevelResult::Win) << "the run covers a whole level";
    // Something moves in a level being played: a new state in at least one frame of ten.
    EXPECT_GT(std::set<std::uint64_t>(first.hashes.begin(), first.hashes.end()).size(), first.hashes.size() / 10)
        << "the hash follows the scene as it moves";
}

TEST_P(DeterminismTest, AnotherSeedPlaysAnotherGame) {
    EXPECT_NE(FirstDifference(PlayLevel(GetParam(), 1), PlayLevel(GetParam(), 6)), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, DeterminismTest, kLevelsWithBots, LevelName);

class DeterminismInAWindowTest : public app_testing::VirtualDisplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(DeterminismInAWindowTest, TheLevelPlayedByItsBotInAFixedStepWindowRepeatsTheHeadlessRunFrameForFrame) {
    if (!OnVirtualDisplay()) return RunOnVirtualDisplay();

    // Ten seconds of frames, drawn at the frame-rate target: the start page, the tips and play. Low
    // graphics: the software renderer's smoothed edges and shadows are most of such a run's time,
    // and the picture is not what is compared.
    constexpr int kWindowFrames = 600;
    const std::string level = std::to_string(GetParam());
    const std::string seconds = std::to_string(kWindowFrames * app::kFixedFrameSec);
    const char* argv[] = {"sixtrials",  "--level",      level.c_str(), "--seed",         "1",
                          "--autoplay", "--fixed-step", "--seconds",   seconds.c_str(), "--low-graphics"};
    app::CommandLine commandLine = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    PlayedRun window;
    std::ostringstream out, err;
    int code = app::RunDesktop(commandLine, app::GameContent::Game(), out, err, [&window] {
        window.hashes.push_back(testing_support::SceneStateHash(engine::Engine::Current()));
    });
    ASSERT_EQ(code, 0) << err.str();

    PlayedRun headless = PlayLevel(GetParam(), 1, kWindowFrames);
    EXPECT_EQ(window.hashes.size(), static_cast<size_t>(kWindowFrames)) << out.str();
    EXPECT_EQ(FirstDifference(headless, window), 0u) << "the first frame that differs";
}

INSTANTIATE_TEST_SUITE_P(Levels, DeterminismInAWindowTest, kLevelsWithBots, LevelName);

}  // namespace
