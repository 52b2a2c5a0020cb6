// The desktop's conventions in a real window: a recorded run replays headless to the same trace, the
// game waits while its window is away, and back from a hidden page it waits for the player's tap.
#include "AppFixture.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>

#include "VirtualDisplay.h"
#include "WindowWait.h"
#include "app/HeadlessRunner.h"
#include "app/desktop/DesktopApp.h"
#include "app/frontend/FrontEnd.h"
#include "app/session/CommandLine.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace {

using app_testing::ScratchFile;

/// The middle of a UI element in window units: the 540 x 960 window shows the whole 1080 x 1920 view
/// at half its size, y down.
SDL_Point WindowPointOf(const std::string& path) {
    // The lookup happens when a step runs, because the scene only exists while RunDesktop is
    // running. The path is relative to Canvas and must name an element with a RectTransform.
    engine::Transform* element = engine::GameObject::Find("Canvas")->transform().Find(path);
    engine::Vector2 middle = element->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
    // ScreenRect has y up and SDL has y down, so y is flipped before halving: with a height of
    // 1920, a centre at (540, 480) becomes window point (270, 720).
    return {static_cast<int>(middle.x / 2), static_cast<int>((static_cast<float>(engine::Screen::height()) - middle.y) / 2)};
}

// Queues a mouse event for the app's own event loop to read, as it would a real one. SDL_Event is
// a union, so only the member that belongs to the type may be filled: motion for moves, button for
// presses and releases.
void PushMouse(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = at.x;
        e.motion.y = at.y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = at.x;
        e.button.y = at.y;
    }
    SDL_PushEvent(&e);
}

// The zeroed event leaves modifiers and the repeat flag clear, so this is a plain first press or
// release.
void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

class DesktopConventionsTest : public app_testing::VirtualDisplayTest {};

// Has the signature of an SDL timer callback, so it can be called directly or by SDL_AddTimer. The
// window event's id travels inside the pointer argument, and returning 0 stops the timer from
// firing again. SDL may run it on another thread, from which SDL_PushEvent is allowed.
Uint32 PushWindowEvent(Uint32, void* id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(reinterpret_cast<std::uintptr_t>(id));
    SDL_PushEvent(&e);
    return 0;  // once
}

}  // namespace

TEST_F(DesktopConventionsTest, ARecordedWindowRunReplaysHeadlessToTheSameTrace) {
    if (!OnVirtualDisplay()) return RunOnVirtualDisplay();
    ScratchFile script("recorded.txt"), windowTrace("window-trace.jsonl"), headlessTrace("headless-trace.jsonl");

    // A player's mouse and keys on red light: the start button, the two tips pages (each a press and
    // release within one frame), then running with the button held while W is down.
    const SDL_Point middle{270, 480};
    // Steps are keyed by frame count. Between them they produce each verb looked for in the
    // recording: down and up from frames 10 and 12, tap from 30 and 45, keydown W from 70, move
    // from 100, keyup W from 160.
    const std::map<long long, std::function<void()>> player = {
        {10, [] { PushMouse(SDL_MOUSEBUTTONDOWN, WindowPointOf("Panel/Start/StartButton")); }},
        {12, [] { PushMouse(SDL_MOUSEBUTTONUP, WindowPointOf("Panel/Start/StartButton")); }},
        {30, [] {
             PushMouse(SDL_MOUSEBUTTONDOWN, WindowPointOf("Panel/Tips/Continue"));
             PushMouse(SDL_MOUSEBUTTONUP, WindowPointOf("Panel/Tips/Continue"));
         }},
        {45, [] {
             PushMouse(SDL_MOUSEBUTTONDOWN, WindowPointOf("Panel/Tips/Continue"));
             PushMouse(SDL_MOUSEBUTTONUP, WindowPointOf("Panel/Tips/Continue"));
         }},
        {70, [&] {
             PushMouse(SDL_MOUSEBUTTONDOWN, middle);
             PushKey(SDL_KEYDOWN, SDLK_w);
         }},
        {100, [&] { PushMouse(SDL_MOUSEMOTION, {middle.x + 40, middle.y - 30}); }},
        {160, [&] {
             PushMouse(SDL_MOUSEBUTTONUP, {middle.x + 40, middle.y - 30});
             PushKey(SDL_KEYUP, SDLK_w);
         }},
    };
    // argv only borrows character pointers, so the paths need named strings that outlive the
    // parsing.
    const std::string tracePath = windowTrace.path(), recordPath = script.path();
    const char* argv[] = {"sixtrials", "--seed", "7", "--seconds", "4", "--trace", tracePath.c_str(),
                          "--record", recordPath.c_str()};
    app::CommandLine commandLine = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    std::ostringstream out, err;
    int code = app::RunDesktop(commandLine, app::GameContent::Game(), out, err, [&] {
        // The hook runs after each frame, so what a step pushes is handled from the next frame on.
        // Frames without an entry do nothing.
        if (auto step = player.find(engine::Time::frameCount()); step != player.end()) step->second();
    });
    ASSERT_EQ(code, 0) << err.str();

    app::SessionOptions replay;
    // Seed and time limit must equal those given to the window run, or the traces cannot match.
    replay.seed = 7;
    replay.secondsLimit = 4;
    replay.tracePath = headlessTrace.path();
    // The script can only be read once RunDesktop has returned and the recording is complete.
    replay.input = app::LoadInputScript(script.path());
    std::string summary = app::RunHeadless(std::move(replay), app::GameContent::Game());

    std::vector<std::string> recorded = script.Lines(), window = windowTrace.Lines(), headless = headlessTrace.Lines();
    std::string recording;
    for (const std::string& line : recorded) recording += line + "\n";
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with".
    EXPECT_EQ(recorded.at(0).rfind("# Recorded at seed 7, level 0.", 0), 0u) << recording;
    // The spaces around a verb matter: " up " is not found inside " keyup W", so each kind of
    // input has to be there by itself.
    for (const char* verb : {" down ", " up ", " tap ", " move ", " keydown W", " keyup W"})
        EXPECT_NE(recording.find(verb), std::string::npos) << verb << " in\n" << recording;
    // Two traces in which nothing happened would also be equal. Finding the start panel switched
    // off shows that the mouse events reached the game.
    auto started = std::find_if(window.begin(), window.end(), [](const std::string& line) {
        return line.find(R"("path":"Canvas/Panel/Start","active":false)") != std::string::npos;
    });
    EXPECT_NE(started, window.end()) << "the player's press on the start button started the level";
    EXPECT_EQ(headless, window) << recording;
    // Wall time differs from run to run, so both summaries are cut just before it and only the
    // part ahead of it is compared.
    EXPECT_EQ(summary.substr(0, summary.find(",\"wallMs\"")), out.str().substr(0, out.str().find(",\"wallMs\"")));
}

TEST_F(DesktopConventionsTest, TheGameWaitsWhereItWasWhileTheWindowHasLostTheFocus) {
    if (!OnVirtualDisplay()) return RunOnVirtualDisplay();
    using Clock = std::chrono::steady_clock;
    struct Step {
        double gameSec;
        Clock::time_point wall;
    };
    std::vector<Step> steps;
    // Measured frames, ended after the 25th however long they take.
    const char* argv[] = {"sixtrials", "--seed", "7", "--seconds", "600"};
    app::CommandLine commandLine = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    std::ostringstream out, err;
    int code = app::RunDesktop(commandLine, app::GameContent::Game(), out, err, [&] {
        steps.push_back({engine::Time::time(), Clock::now()});
        if (engine::Time::frameCount() == 20) {
            // The X server gives the new window the focus when it can; that must not end the wait below.
            EXPECT_TRUE(app_testing::WaitForWindow(
                [] { return (SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_INPUT_FOCUS) != 0; }))
                << "the window never got the focus";
            PushWindowEvent(0, reinterpret_cast<void*>(SDL_WINDOWEVENT_FOCUS_LOST));
            SDL_AddTimer(600, PushWindowEvent, reinterpret_cast<void*>(SDL_WINDOWEVENT_FOCUS_GAINED));
        }
        if (engine::Time::frameCount() == 25) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    ASSERT_EQ(code, 0) << err.str();
    ASSERT_GT(steps.size(), 21u);

    // The wall clock ran on between frames 20 and 21; the game's clock did not jump with it: the
    // frame after the wait lasts 1/60 s.
    EXPECT_GT(steps[20].wall - steps[19].wall, std::chrono::milliseconds(500));
    EXPECT_NEAR(steps[20].gameSec - steps[19].gameSec, 1.0 / 60, 1e-4);
}

TEST_F(DesktopConventionsTest, BackFromAHiddenPageTheGameWaitsForATapThatGoesNoFurther) {
    if (!OnVirtualDisplay()) return RunOnVirtualDisplay();
    const char* argv[] = {"sixtrials", "--seed", "7"};
    app::CommandLine commandLine = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    std::ostringstream err;
    std::unique_ptr<app::FrontEnd> frontEnd = app::FrontEnd::Open(commandLine, app::GameContent::Game(), err);
    ASSERT_TRUE(frontEnd) << err.str();
    frontEnd->set_awayOnFocusLoss(false);  // the page's way
    auto turn = [&] {
        frontEnd->ReadDevices();
        frontEnd->StepGame(1.0 / 60);
        frontEnd->Draw();
    };
    auto startShown = [] {
        return engine::GameObject::Find("Canvas")->transform().Find("Panel/Start")->gameObject().activeInHierarchy();
    };
    auto tapStart = [&] {
        PushMouse(SDL_MOUSEBUTTONDOWN, WindowPointOf("Panel/Start/StartButton"));
        turn();
        PushMouse(SDL_MOUSEBUTTONUP, WindowPointOf("Panel/Start/StartButton"));
        turn();
    };
    for (int frame = 0; frame < 10; ++frame) turn();
    frontEnd->set_hidden(true);
    turn();
    EXPECT_FALSE(frontEnd->waitingForTap()) << "hidden, it only waits";
    frontEnd->set_hidden(false);
    const double waitedAtSec = frontEnd->session().runTimeSec();
    for (int frame = 0; frame < 10; ++frame) turn();
    EXPECT_TRUE(frontEnd->waitingForTap());
    EXPECT_TRUE(frontEnd->away());
    EXPECT_EQ(frontEnd->session().runTimeSec(), waitedAtSec);

    tapStart();  // ends the wait, and presses nothing
    EXPECT_FALSE(frontEnd->waitingForTap());
    EXPECT_GT(frontEnd->session().runTimeSec(), waitedAtSec);
    EXPECT_TRUE(startShown()) << "the tap that continued the game pressed its start button";
    tapStart();
    EXPECT_FALSE(startShown()) << "the next tap is the game's";
}

TEST_F(DesktopConventionsTest, F11AndAltEnterSwitchTheWindowToFullScreenAndBack) {
    if (!OnVirtualDisplay()) return RunOnVirtualDisplay();
    // Full screen as a player sees it: the window covers its display (under Xvfb no window manager
    // runs, and the window moves over the display itself).
    auto fullScreen = [] {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_Rect display, covered;
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display);
        SDL_GetWindowPosition(window, &covered.x, &covered.y);
        SDL_GetWindowSize(window, &covered.w, &covered.h);
        return SDL_RectEquals(&display, &covered) == SDL_TRUE;
    };
    auto pushKey = [](SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    };
    std::vector<bool> seen;
    const char* argv[] = {"sixtrials", "--seconds", "0.5", "--fixed-step"};
    app::CommandLine commandLine = app::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    std::ostringstream out, err;
    // A key pushed after a frame switches at the start of the next; the X server answers when it can.
    int code = app::RunDesktop(commandLine, app::GameContent::Game(), out, err, [&] {
        switch (engine::Time::frameCount()) {
            case 5: seen.push_back(fullScreen()); pushKey(SDLK_F11, KMOD_NONE); break;
            case 6: seen.push_back(app_testing::WaitForWindow(fullScreen)); pushKey(SDLK_RETURN, KMOD_LALT); break;
            case 7: seen.push_back(!app_testing::WaitForWindow([&] { return !fullScreen(); })); break;
            default: break;
        }
    });
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}
