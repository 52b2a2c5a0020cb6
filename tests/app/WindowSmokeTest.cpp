// Runs the game binary in a window under Xvfb and looks at its screenshots.
#include <gtest/gtest.h>
#include <png.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "AppFixture.h"
#include "VirtualDisplay.h"
#include "WindowWait.h"
#include "app/desktop/DesktopApp.h"
#include "app/render/GameViewport.h"
#include "app/session/CommandLine.h"
#include "platform/render/Camera.h"
#include "scenes/BuildList.h"

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// Failure comes back as an Image with empty rgb, not as an error: a file that cannot be opened
// also leaves the size at 0 x 0, while a failed decode keeps the header's size. So rgb, not width,
// tells whether there are pixels.
Image ReadPng(const std::string& path) {
    Image image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    // The format has to be set before PNG_IMAGE_SIZE, which sizes the buffer by it, and before the
    // finish call, which converts to it: 540 x 960 pixels take 540 * 960 * 3 = 1,555,200 bytes.
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) image.rgb.clear();
    return image;
}

/// Runs the game in a 540 x 960 window with more options (shell words) and saves a screenshot;
/// returns the exit code.
int Screenshot(int level, const std::string& png, double atSec, const std::string& options = "") {
    return app_testing::RunUnderXvfb(SIXTRIALS_BINARY " --seed 1 --level " + std::to_string(level) + " --screenshot '" +
                                     png + "' --at " + std::to_string(atSec) + " " + options);
}

std::string InputOption(const app_testing::ScratchFile& script) { return "--input '" + script.path() + "'"; }

/// A picture, not a blank screen: a few colours (counted coarsely, 4 bits a channel), none of them
/// covering nearly everything.
bool LooksLikeAPicture(const Image& image) {
    // The key packs the top four bits of each channel into 12 bits: (255, 128, 16) becomes 0xF81.
    // Shades that differ only in the low bits count as one colour.
    std::map<int, size_t> counts;
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        ++counts[(image.rgb[i] >> 4) << 8 | (image.rgb[i + 1] >> 4) << 4 | image.rgb[i + 2] >> 4];
    size_t largest = 0;
    for (auto& [colour, count] : counts) largest = std::max(largest, count);
    // An image that could not be read has no colours and fails the first condition. At 540 x 960
    // there are 518,400 pixels, so the commonest colour must cover fewer than 502,848.
    return counts.size() >= 3 && static_cast<double>(largest) < 0.97 * static_cast<double>(image.rgb.size() / 3);
}

/// The share of pixels that differ between two images of the same size.
double DifferentShare(const Image& a, const Image& b) {
    // The loop is bounded by a's size and reads b at the same places, so b must be at least as
    // large. Two empty images give 0 / 0, which is not a number.
    size_t differ = 0;
    // The bytes promote to int, so a difference can be negative until abs takes it. A pixel counts
    // from a sum of 25 up: (8, 8, 8) apart is still the same, (9, 8, 8) is not.
    for (size_t i = 0; i + 2 < a.rgb.size(); i += 3)
        if (std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) + std::abs(a.rgb[i + 2] - b.rgb[i + 2]) > 24)
            ++differ;
    return static_cast<double>(differ) / static_cast<double>(a.rgb.size() / 3);
}

// The TEST_P runs once a level. The TEST_F tests share only the skip in SetUp and must not call
// GetParam, as they have no parameter.
class WindowSmokeTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!app_testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/deps.sh installs it)";
    }
};

}  // namespace

TEST_P(WindowSmokeTest, TheLevelsStartPageIsAPictureAndPlayChangesIt) {
    int level = GetParam();
    app_testing::ScratchFile startShot("start-" + std::to_string(level) + ".png"),
        playShot("play-" + std::to_string(level) + ".png"), input("play-" + std::to_string(level) + ".txt");
    input.Write("0.2 start\n0.5 hold 540 960 2.5\n");

    // Fixed steps: two seconds of run time are 120 frames, however slow the machine.
    ASSERT_EQ(Screenshot(level, startShot.path(), 2, "--fixed-step"), 0);
    ASSERT_EQ(Screenshot(level, playShot.path(), 2, "--fixed-step " + InputOption(input)), 0);
    Image start = ReadPng(startShot.path()), play = ReadPng(playShot.path());

    ASSERT_EQ(start.width, 540);
    ASSERT_EQ(start.height, 960);
    ASSERT_FALSE(start.rgb.empty());
    EXPECT_TRUE(LooksLikeAPicture(start)) << "the start page looks blank";
    EXPECT_TRUE(LooksLikeAPicture(play)) << "play looks blank";
    ASSERT_EQ(play.rgb.size(), start.rgb.size());
    EXPECT_GT(DifferentShare(start, play), 0.01) << "play looks like the start page";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WindowSmokeTest,
                         ::testing::Range(0, static_cast<int>(scenes::GameLevels().size())));

TEST_F(WindowSmokeTest, TheSkyAboveTheRedLightFieldIsTheMainCamerasBackgroundColour) {
    engine::Color background;
    {
        app::GameSession session({}, app::GameContent::Game());
        ASSERT_NE(engine::Camera::main(), nullptr);
        background = engine::Camera::main()->backgroundColor;
    }
    app_testing::ScratchFile shot("sky.png"), input("sky.txt");
    input.Write("0.2 start\n");
    // Fixed steps: the start page is gone a second in, however slow the machine.
    ASSERT_EQ(Screenshot(0, shot.path(), 1, "--fixed-step " + InputOption(input)), 0);
    Image image = ReadPng(shot.path());
    ASSERT_FALSE(image.rgb.empty());

    // The top-left corner of the view, above the walls and clear of the UI.
    const unsigned char* pixel = &image.rgb[(2 * static_cast<size_t>(image.width) + 2) * 3];
    const float expected[3] = {background.r, background.g, background.b};
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(pixel[channel], expected[channel] * 255, 2) << "channel " << channel;
}

TEST_F(WindowSmokeTest, AFixedStepWindowTakesTheSamePictureOfABotsPlayEveryTime) {
    app_testing::ScratchFile first("fixed-step-1.png"), second("fixed-step-2.png");
    ASSERT_EQ(Screenshot(0, first.path(), 3, "--autoplay --fixed-step"), 0);
    ASSERT_EQ(Screenshot(0, second.path(), 3, "--autoplay --fixed-step"), 0);
    Image a = ReadPng(first.path()), b = ReadPng(second.path());
    ASSERT_FALSE(a.rgb.empty());
    EXPECT_TRUE(LooksLikeAPicture(a)) << "the picture looks blank";
    ASSERT_EQ(a.rgb.size(), b.rgb.size());
    // Compares the bytes with no tolerance. The message can still say 0%, since DifferentShare
    // passes over pixels whose channels differ by 24 or less in sum.
    EXPECT_TRUE(a.rgb == b.rgb) << DifferentShare(a, b) * 100 << "% of the pixels differ";
}

TEST_F(WindowSmokeTest, WithoutASoundDeviceOneLineSaysSoAndTheGamePlaysSilent) {
    // RunUnderXvfb sets SDL_AUDIODRIVER=dummy in front of xvfb-run. The env inside the command is
    // applied after that, so the game sees alsa.
    std::string output;
    // ALSA is asked for a device that does not exist, on any machine.
    ASSERT_EQ(app_testing::RunUnderXvfb("env SDL_AUDIODRIVER=alsa AUDIODEV=sixtrials-no-such-device " SIXTRIALS_BINARY
                                        " --seconds 0.2 --fixed-step",
                                        &output),
              0)
        << output;
    std::istringstream lines(output);
    std::vector<std::string> aboutSound;
    // A line with both words is kept once, and a line printed by the ALSA library itself would be
    // kept too, so the count of 1 below rules out extra noise.
    for (std::string line; std::getline(lines, line);)
        if (line.find("sound") != std::string::npos || line.find("ALSA") != std::string::npos) aboutSound.push_back(line);
    ASSERT_EQ(aboutSound.size(), 1u) << output;
    EXPECT_EQ(aboutSound[0].rfind("sixtrials: no sound device (", 0), 0u) << output;
    EXPECT_NE(aboutSound[0].find("the game plays silent"), std::string::npos) << output;
}

namespace {

/// Full screen switched by the desktop's keys: which keys, pressed a second apart, and whether the
/// window ends in full screen.
struct FullScreenCase {
    const char* name;
    std::vector<std::pair<SDL_Keycode, Uint16>> keys;
    bool fullScreen;
};

void PrintTo(const FullScreenCase& c, std::ostream* out) { *out << c.name; }

class FullScreenTest : public app_testing::VirtualDisplayTest, public ::testing::WithParamInterface<FullScreenCase> {
protected:
    /// Red light's start page in the window, pictured at 2 s after the keys were pressed from 0.2 s on.
    /// After each key the run waits for the X server to give the window the size the key asks for
    /// (the display's, or the window's again), however long a busy machine makes that.
    static Image Picture(const std::vector<std::pair<SDL_Keycode, Uint16>>& keys, const std::string& png) {
        const char* argv[] = {"sixtrials", "--seed", "1", "--fixed-step", "--screenshot", png.c_str(), "--at", "2"};
        app::CommandLine commandLine = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
        std::ostringstream out, err;
        size_t pressed = 0;
        int code = app::RunDesktop(commandLine, app::GameContent::Game(), out, err, [&] {
            const long long frame = engine::Time::frameCount();
            if (pressed > 0 && frame == 12 + 60 * static_cast<long long>(pressed - 1) + 1) {
                // The key went in at the start of this frame.
                const bool full = pressed % 2 == 1;
                app::PixelSize size{};
                EXPECT_TRUE(app_testing::WaitForWindow([&] {
                    size = app_testing::DrawableNow();
                    return full ? size.width == 1280 && size.height == 1024 : size.width == 540 && size.height == 960;
                })) << "after key " << pressed << " the window stayed " << size.width << " x " << size.height;
            }
            if (frame < 12 || (frame - 12) % 60 != 0 || pressed >= keys.size()) return;
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = keys[pressed].first;
            e.key.keysym.mod = keys[pressed].second;
            SDL_PushEvent(&e);
            ++pressed;
        });
        EXPECT_EQ(code, 0) << err.str();
        return ReadPng(png);
    }
};

}  // namespace

TEST_P(FullScreenTest, TheDrawnFrameFillsTheDrawableAfterTheSwitchWithoutAWindowManager) {
    if (!OnVirtualDisplay()) return RunOnVirtualDisplay();
    const FullScreenCase& c = GetParam();
    app_testing::ScratchFile windowShot("window.png"), switchedShot("switched.png");
    Image window = Picture({}, windowShot.path()), switched = Picture(c.keys, switchedShot.path());
    ASSERT_EQ(window.width, 540);
    ASSERT_EQ(window.height, 960);
    ASSERT_FALSE(switched.rgb.empty());

    if (!c.fullScreen) {
        ASSERT_EQ(switched.width, 540);
        ASSERT_EQ(switched.height, 960);
        EXPECT_TRUE(switched.rgb == window.rgb) << DifferentShare(window, switched) * 100 << "% of the pixels differ";
        return;
    }
    // The virtual display is 1280 x 1024: the view is 576 x 1024 in its middle, black bars beside.
    ASSERT_EQ(switched.width, 1280);
    ASSERT_EQ(switched.height, 1024);
    const app::GameViewport view = app::GameViewport::Fit(1280, 1024);
    auto pixel = [&](const Image& image, int x, int y) { return &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3]; };
    size_t litBarPixels = 0;
    // The view starts at column (1280 - 576) / 2 = 352, so the bars are columns 0 to 351 and 928
    // to 1279. Checking the outer and inner column of each catches a view even one pixel too wide.
    for (int y = 0; y < switched.height; y += 8)
        for (int x : {0, view.x - 1, view.x + view.width, switched.width - 1}) {
            const unsigned char* p = pixel(switched, x, y);
            if (p[0] + p[1] + p[2] != 0) ++litBarPixels;
        }
    EXPECT_EQ(litBarPixels, 0u) << "the bars beside the view are black";

    // The view shows the whole picture the window shows, at its own size: sampled back down to the
    // window's size, it matches but for the edges that rasterise differently.
    Image sampled{540, 960, std::vector<unsigned char>(window.rgb.size())};
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            // (2 * x + 1) / 1080 is the centre of window pixel x as a share of the width, kept in
            // whole numbers. Column 0 reads the view's column 0 and column 539 reads 1079 * 576 /
            // 1080 = 575, its last, so no sample falls in the bars.
            const unsigned char* from = pixel(switched, view.x + (2 * x + 1) * view.width / 1080, (2 * y + 1) * view.height / 1920);
            std::copy(from, from + 3, &sampled.rgb[(static_cast<size_t>(y) * 540 + x) * 3]);
        }
    EXPECT_LT(DifferentShare(window, sampled), 0.05) << "the full-screen view is the window's picture, whole";
}

INSTANTIATE_TEST_SUITE_P(Keys, FullScreenTest,
                         ::testing::Values(FullScreenCase{"F11", {{SDLK_F11, KMOD_NONE}}, true},
                                           FullScreenCase{"AltEnter", {{SDLK_RETURN, KMOD_LALT}}, true},
                                           FullScreenCase{"F11ThenAltEnter", {{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}}, false}),
                         [](const ::testing::TestParamInfo<FullScreenCase>& info) { return std::string(info.param.name); });
