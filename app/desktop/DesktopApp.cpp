#include "app/desktop/DesktopApp.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/frontend/FrontEnd.h"
#include "app/desktop/Screenshot.h"
#include "app/session/StopSignal.h"
#include "platform/core/MessageText.h"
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

int RunDesktop(const CommandLine& commandLine, GameContent content, std::ostream& out, std::ostream& err,
               const AfterFrame& afterFrame) {
    auto started = Clock::now();
    std::unique_ptr<FrontEnd> frontEnd = FrontEnd::Open(commandLine, std::move(content), err);
    if (!frontEnd) return 1;
    GameSession& session = frontEnd->session();

    bool wantScreenshot = !commandLine.screenshotPath.empty();
    bool screenshotTaken = false;
    int exitCode = 0;
    double lastFrameSec = kFixedFrameSec;  // wall-clock time the previous frame took (the first: 1/60 s)
    auto frameStart = Clock::now();
    while (true) {
        // 1. Devices. 2-3. One frame of the game, as long as the previous one took, and its sound.
        // 4. The picture.
        frontEnd->ReadDevices();
        if (frontEnd->quitRequested()) break;
        frontEnd->StepGame(lastFrameSec, afterFrame);
        frontEnd->Draw();

        // 5. The screenshot, once its moment has come.
        // Run time, not game time: it runs on under an advertisement, which can then be pictured.
        if (!frontEnd->away() && wantScreenshot && session.runTimeSec() + 1e-6 >= commandLine.screenshotAtSec) {
            screenshotTaken = true;
            try {
                SaveScreenshot(commandLine.screenshotPath, frontEnd->drawableWidth(), frontEnd->drawableHeight());
            } catch (const std::exception& error) {
                err << "sixtrials: " << error.what() << '\n';
                exitCode = 1;
            }
            break;
        }
        frontEnd->window().Present();
        if (session.finished()) break;

        // 6. Wait out the rest of the frame period.
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(FramePeriodSec())));
        auto now = Clock::now();
        // The game goes on from where it waited, not by the time it waited.
        lastFrameSec = frontEnd->away() ? kFixedFrameSec : std::chrono::duration<double>(now - frameStart).count();
        frameStart = now;
    }

    // A window closed (or a run stopped) before the moment came: no picture, and the caller is told.
    if (wantScreenshot && !screenshotTaken && StopSignalReceived() == 0) {
        err << "sixtrials: " << engine::ShownInMessage(commandLine.screenshotPath)
            << ": no screenshot taken: the window closed after " << fmt::format("{:.2f}", session.runTimeSec())
            << " s, before --at " << commandLine.screenshotAtSec << '\n';
        exitCode = 1;
    }
    session.Finish();
    std::chrono::duration<double, std::milli> wall = Clock::now() - started;
    out << session.SummaryJson(wall.count()) << std::endl;
    if (std::string monkey = session.MonkeySummaryJson(); !monkey.empty()) out << monkey << std::endl;
    return exitCode;
}

}  // namespace app
