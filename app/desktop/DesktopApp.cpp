#include "app/desktop/DesktopApp.h"

#include <chrono>
#include <memory>
#include <thread>

#include "app/desktop/DesktopInput.h"
#include "app/desktop/GameViewport.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/Window.h"
#include "app/render/FrameRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

/// The loop's pace: the game's frame-rate target, or 60 when it sets none.
double FramePeriodSec() {
    int fps = engine::Application::targetFrameRate();
    return 1.0 / (fps > 0 ? fps : 60);
}

}  // namespace

int RunDesktop(const CommandLine& commandLine, GameContent content, std::ostream& out, std::ostream& err) {
    auto started = Clock::now();
    std::unique_ptr<Window> window;
    std::unique_ptr<FrameRenderer> renderer;
    try {
        window = std::make_unique<Window>("Six Trials", kDefaultWindowWidth, kDefaultWindowHeight);
        renderer = std::make_unique<FrameRenderer>();
    } catch (const std::exception& error) {
        err << "sixtrials: " << error.what() << '\n';
        return 1;
    }

    int drawableWidth = 0, drawableHeight = 0;
    window->DrawableSize(drawableWidth, drawableHeight);
    GameViewport view = GameViewport::Fit(drawableWidth, drawableHeight);
    SessionOptions options = commandLine.session;
    options.screenWidth = view.width;
    options.screenHeight = view.height;
    GameSession session(std::move(options), std::move(content));
    DesktopInput devices(session.input());

    bool wantScreenshot = !commandLine.screenshotPath.empty();
    int exitCode = 0;
    double frameSec = 1.0 / 60;
    auto frameStart = Clock::now();
    while (true) {
        // 1. Devices: the window's events become the engine's input; the view follows the window's size.
        window->DrawableSize(drawableWidth, drawableHeight);
        view = GameViewport::Fit(drawableWidth, drawableHeight);
        float perUnitX = 1, perUnitY = 1;
        window->PixelsPerUnit(perUnitX, perUnitY);
        devices.SetView(view, drawableWidth, drawableHeight, perUnitX, perUnitY);
        engine::Screen::SetResolution(view.width, view.height);
        SDL_Event event;
        while (SDL_PollEvent(&event)) devices.Handle(event);
        if (devices.quitRequested()) break;

        // 2. One frame of the game.
        session.Frame(frameSec);
        devices.EndFrame();

        // 3. The picture.
        renderer->Draw(engine::Engine::Current(), drawableWidth, drawableHeight, view);

        // 4. The screenshot, once its moment of game time has come.
        if (wantScreenshot && engine::Time::time() + 1e-6 >= commandLine.screenshotAtSec) {
            try {
                SaveScreenshot(commandLine.screenshotPath, drawableWidth, drawableHeight);
            } catch (const std::exception& error) {
                err << "sixtrials: " << error.what() << '\n';
                exitCode = 1;
            }
            break;
        }
        window->Present();
        if (session.finished()) break;

        // 5. Wait out the rest of the frame period; the next frame lasts as long as this one did.
        double periodSec = FramePeriodSec();
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(periodSec)));
        auto now = Clock::now();
        frameSec = std::chrono::duration<double>(now - frameStart).count();
        frameStart = now;
    }

    std::chrono::duration<double, std::milli> wall = Clock::now() - started;
    out << session.SummaryJson(wall.count()) << std::endl;
    return exitCode;
}

}  // namespace app
