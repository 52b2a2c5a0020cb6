// VirtualDisplay: runs window tests on a fresh Xvfb display, so that they need no screen and never
// open a window on the developer's — a command (the game binary) or a test of this program itself.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "ShellCommand.h"

namespace app_testing {

inline bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

/// `text` as one shell word.
inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// Runs a shell command on a display of its own (1280 x 1024, no sound device) and returns its exit
/// code; what it prints goes to `output` when given.
inline int RunUnderXvfb(const std::string& command, std::string* output = nullptr) {
    // Parallel xvfb-run -a calls that look from the same number race for it, and the loser's client
    // can end up on the winner's server (and fail when that one stops): each test process looks from
    // a number of its own. When xvfb-run still gives up, the run is tried again.
    const int firstDisplay = 100 + static_cast<int>(getpid() % 20000);
    // The command prints its own exit code last: xvfb-run puts its own in its place when it fails
    // to clean up after the command ("problem while cleaning up temporary directory", 5).
    static constexpr const char* kExitMarker = "sixtrials-test-exit-code:";
    const std::string line = "SDL_AUDIODRIVER=dummy xvfb-run -a -n " + std::to_string(firstDisplay) +
                             " -s '-screen 0 1280x1024x24' sh -c " +
                             ShellQuoted(command + "\necho \"" + kExitMarker + "$?\"");
    int code = -1;
    std::string printed;
    for (int attempt = 0; attempt < 3; ++attempt) {
        code = RunShell(line, printed);
        if (printed.find("Xvfb failed to start") == std::string::npos) break;
    }
    if (size_t marker = printed.rfind(kExitMarker); marker != std::string::npos) {
        size_t end = printed.find('\n', marker);
        code = std::atoi(printed.c_str() + marker + std::char_traits<char>::length(kExitMarker));
        printed.erase(marker, end == std::string::npos ? std::string::npos : end - marker + 1);
    }
    if (output) *output = std::move(printed);
    return code;
}

/// A test that opens a window in this process. ctest starts it without a display; it then runs
/// itself again under xvfb-run, where its body opens the window, and reports how that went:
///
///     TEST_F(MyWindowTest, ...) {
///         if (!OnVirtualDisplay()) return RunOnVirtualDisplay();
///         ... the window's part ...
///     }
class VirtualDisplayTest : public ::testing::Test {
protected:
    static constexpr const char* kMarker = "SIXTRIALS_ON_VIRTUAL_DISPLAY";

    void SetUp() override {
        if (!OnVirtualDisplay() && !HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/deps.sh installs it)";
        // SDL opens the display afresh each time its video starts, and an X display opened again in
        // the same process is now and then refused ("x11 not available"): SDL then falls back to an
        // offscreen window of 1024 x 768 that nobody sees. Held open here, the test's windows share it.
        if (!OnVirtualDisplay()) return;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11") << "the window would not be on the virtual display";
    }
    void TearDown() override {
        if (OnVirtualDisplay()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// This process is the run under xvfb-run.
    static bool OnVirtualDisplay() { return std::getenv(kMarker) != nullptr; }

    /// Runs the current test alone in this program on a virtual display and takes on its result.
    static void RunOnVirtualDisplay() {
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string output;
        int code = RunUnderXvfb(std::string("env ") + kMarker + "=1 '" + program + "' --gtest_filter='" + name + "'",
                                &output);
        if (code == 0 && output.find("[  SKIPPED ] 1 test") != std::string::npos)
            GTEST_SKIP() << "skipped on the virtual display:\n" << output;
        EXPECT_EQ(code, 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << "the test did not run:\n" << output;
    }
};

}  // namespace app_testing
