#include "app/desktop/DesktopApp.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/AudioOut.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/Window.h"
#include "app/render/FrameRenderer.h"
#include "app/render/GameViewport.h"
#include "platform/ads/MobileAds.h"
#include "platform/audio/AudioSystem.h"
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

/// A line of text across the top of the view on a dark band ("Sound off", "Paused").
void DrawBanner(UiRenderer& ui, const std::string& text) {
    constexpr float w = kReferenceWidth, h = kReferenceHeight;
    engine::Rect band{w * 0.2f, h - 260, w * 0.6f, 130};
    ui.Fill(band, {0, 0, 0, 0.7f});
    ui.DrawLabel(text, 70, band, engine::Color::white(), engine::TextAnchor::MiddleCenter);
}

/// How long the mute choice stays on screen.
constexpr auto kNoticeTime = std::chrono::milliseconds(1500);

}  // namespace

int RunDesktop(const CommandLine& commandLine, GameContent content, std::ostream& out, std::ostream& err,
               const AfterFrame& afterFrame) {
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
    AudioOut audio;

    int drawableWidth = 0, drawableHeight = 0;
    GameViewport view;
    SessionOptions options = commandLine.session;
    bool unattended = options.autoplay || options.input.has_value() || options.monkeySeed.has_value();
    // A recording replays headless, where advertisements close by themselves: here too, and only so.
    bool recording = !options.recordPath.empty();
    // A person playing: the game waits while its window is away. A bot, a script or a screenshot goes on.
    bool waitsForPlayer = !unattended && commandLine.screenshotPath.empty();
    GameSession session(std::move(options), std::move(content));
    // A person closes advertisements; a scripted or bot run lets them close by themselves too.
    engine::Ads::MobileAds::service().set_autoClose(unattended || recording);
    engine::Engine& engine = engine::Engine::Current();
    DesktopInput devices(session.input());
    AdOverlay adOverlay;
    adOverlay.set_closable(!recording);
    std::vector<engine::AudioVoice> voices;

    bool wantScreenshot = !commandLine.screenshotPath.empty();
    std::string notice;  // the mute choice, shown until noticeUntil
    Clock::time_point noticeUntil;
    int exitCode = 0;
    double lastFrameSec = kFixedFrameSec;  // wall-clock time the previous frame took (the first: 1/60 s)
    auto frameStart = Clock::now();
    // The view follows the drawable as it is now, whatever changed it: a resize, full screen, a move
    // to another display. Asked each frame, after every size event and before drawing.
    auto followDrawable = [&] {
        window->DrawableSize(drawableWidth, drawableHeight);
        view = GameViewport::Fit(drawableWidth, drawableHeight);
        float perUnitX = 1, perUnitY = 1;
        window->PixelsPerUnit(perUnitX, perUnitY);
        devices.SetView(view, drawableWidth, drawableHeight, perUnitX, perUnitY);
    };
    while (true) {
        // 1. Devices: events become the engine's input, or work the advertisement on screen.
        followDrawable();
        adOverlay.Update();
        devices.set_overlayActive(adOverlay.visible());
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                  event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
                followDrawable();  // the events after it are placed in the new view
            devices.Handle(event);
        }
        if (devices.quitRequested()) break;
        if (auto click = devices.TakeOverlayClick()) adOverlay.Click(*click);
        if (devices.TakeFullScreenToggle()) {
            window->ToggleFullScreen();
            followDrawable();
        }
        if (devices.TakeMuteToggle()) {
            audio.set_muted(!audio.muted());
            notice = audio.muted() ? "Sound off" : "Sound on";
            noticeUntil = Clock::now() + kNoticeTime;
        }
        // While the window has lost the focus or is minimised the game is not stepped: its clock,
        // its sound and an advertisement on screen wait where they are.
        bool away = waitsForPlayer && devices.windowAway();
        audio.set_paused(away);

        // 2. One frame of the game (standing still beneath an advertisement: game speed 0). Under
        //    --fixed-step it lasts 1/60 s and ad loads land before the next, as headless, so the
        //    run repeats; else it lasts as long as the previous frame took.
        if (!away) {
            if (commandLine.fixedStep)
                session.FixedFrame();
            else
                session.Frame(lastFrameSec);
            devices.EndFrame();
            if (afterFrame) afterFrame();

            // 3. Sound.
            engine.GetSystem<engine::AudioSystem>().CollectVoices(voices);
            audio.Update(voices);
        }

        // 4. The picture: scene, effects and UI, then the advertisement and the desktop's notes over them.
        renderer->Draw(drawableWidth, drawableHeight, view);
        adOverlay.Update();
        adOverlay.Draw(renderer->ui());
        if (away)
            DrawBanner(renderer->ui(), "Paused");
        else if (Clock::now() < noticeUntil)
            DrawBanner(renderer->ui(), notice);
        renderer->EndFrame();

        // 5. The screenshot, once its moment has come.
        // Run time, not game time: it runs on under an advertisement, which can then be pictured.
        if (!away && wantScreenshot && session.runTimeSec() + 1e-6 >= commandLine.screenshotAtSec) {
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

        // 6. Wait out the rest of the frame period.
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(FramePeriodSec())));
        auto now = Clock::now();
        // The game goes on from where it waited, not by the time it waited.
        lastFrameSec = away ? kFixedFrameSec : std::chrono::duration<double>(now - frameStart).count();
        frameStart = now;
    }

    session.Finish();
    std::chrono::duration<double, std::milli> wall = Clock::now() - started;
    out << session.SummaryJson(wall.count()) << std::endl;
    if (std::string monkey = session.MonkeySummaryJson(); !monkey.empty()) out << monkey << std::endl;
    return exitCode;
}

}  // namespace app
