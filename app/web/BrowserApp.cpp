#include "app/web/BrowserApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/AudioOut.h"
#include "app/desktop/DesktopApp.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/Window.h"
#include "app/render/FrameRenderer.h"
#include "app/render/GameViewport.h"
#include "app/web/PageHooks.h"
#include "platform/ads/MobileAds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace app {

namespace {

/// How long the mute choice stays on screen.
constexpr double kNoticeMs = 1500;

/// A line of text across the top of the view on a dark band ("Sound off", "Paused").
void DrawBanner(UiRenderer& ui, const std::string& text, int viewWidthPx, int viewHeightPx) {
    const float w = static_cast<float>(viewWidthPx), h = static_cast<float>(viewHeightPx), unit = h / 1920.0f;
    engine::Rect band{w * 0.2f, h - 260 * unit, w * 0.6f, 130 * unit};
    ui.painter().Fill(band, {0, 0, 0, 0.7f});
    ui.DrawLabel(text, static_cast<int>(70 * unit), band, engine::Color::white(), engine::TextAnchor::MiddleCenter);
}

/// The game on the page, from its start to the end of the run: what the desktop's loop keeps on
/// its stack lives here, and Frame is one turn of that loop.
class BrowserRun {
public:
    BrowserRun(const CommandLine& commandLine, GameContent content, std::ostream& out, std::ostream& err,
               std::unique_ptr<Window> window, std::unique_ptr<FrameRenderer> renderer);

    void Frame();
    /// The page's mute button.
    void ToggleMute() { muteRequested_ = true; }

private:
    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* run);
    void End();

    CommandLine commandLine_;
    std::ostream& out_;
    std::ostream& err_;
    double startedMs_ = emscripten_get_now();
    std::unique_ptr<Window> window_;
    std::unique_ptr<FrameRenderer> renderer_;
    AudioOut audio_;
    std::unique_ptr<GameSession> session_;
    DesktopInput devices_;
    AdOverlay adOverlay_;
    PageHooks page_;
    std::vector<engine::AudioVoice> voices_;
    bool waitsForPlayer_ = true;
    bool hidden_ = false;
    bool cameBack_ = false;  // shown again since the last frame: the game goes on from where it waited
    bool muteRequested_ = false;
    std::string notice_;
    double noticeUntilMs_ = 0;
    double lastFrameMs_ = 0;  // when the previous frame was stepped; 0 before the first
};

BrowserRun* theRun = nullptr;

/// The session's options for the page's view.
SessionOptions OptionsFor(const CommandLine& commandLine, const Window& window) {
    SessionOptions options = commandLine.session;
    int drawableWidth = 0, drawableHeight = 0;
    window.DrawableSize(drawableWidth, drawableHeight);
    GameViewport view = GameViewport::Fit(drawableWidth, drawableHeight);
    options.screenWidth = view.width;
    options.screenHeight = view.height;
    return options;
}

BrowserRun::BrowserRun(const CommandLine& commandLine, GameContent content, std::ostream& out, std::ostream& err,
                       std::unique_ptr<Window> window, std::unique_ptr<FrameRenderer> renderer)
    : commandLine_(commandLine),
      out_(out),
      err_(err),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      session_(std::make_unique<GameSession>(OptionsFor(commandLine, *window_), std::move(content))),
      devices_(session_->input()) {
    const SessionOptions& options = commandLine_.session;
    bool unattended = options.autoplay || options.input.has_value() || options.monkeySeed.has_value();
    bool recording = !options.recordPath.empty();
    waitsForPlayer_ = !unattended;
    // A person closes advertisements; a scripted or bot run lets them close by themselves too.
    engine::Ads::MobileAds::service().set_autoClose(unattended || recording);
    adOverlay_.set_closable(!recording);
    emscripten_set_visibilitychange_callback(this, true, &BrowserRun::OnVisibility);
    page_.ShowMuted(audio_.muted());
}

EM_BOOL BrowserRun::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* run) {
    // While the tab is hidden the game is not stepped: its clock, its sound and an advertisement on
    // screen wait where they are, as the window waits while it has lost the focus.
    auto* self = static_cast<BrowserRun*>(run);
    self->hidden_ = event->hidden != 0;
    if (!self->waitsForPlayer_) return EM_FALSE;
    if (self->hidden_) self->devices_.ReleaseAll();
    else self->cameBack_ = true;
    self->audio_.set_paused(self->hidden_);
    return EM_FALSE;
}

void BrowserRun::Frame() {
    // The game's frame-rate target: a faster display's extra frames are skipped.
    const int fps = engine::Application::targetFrameRate();
    const double periodMs = 1000.0 / (fps > 0 ? fps : 60);
    const double nowMs = emscripten_get_now();
    constexpr double kEarlyMs = 2;  // the display's frames come a little early or late
    if (lastFrameMs_ > 0 && !cameBack_ && nowMs - lastFrameMs_ < periodMs - kEarlyMs) return;

    // 1. Devices: the view follows the canvas's size; events become the engine's input, or work
    //    the advertisement on screen.
    int drawableWidth = 0, drawableHeight = 0;
    window_->DrawableSize(drawableWidth, drawableHeight);
    GameViewport view = GameViewport::Fit(drawableWidth, drawableHeight);
    float perUnitX = 1, perUnitY = 1;
    window_->PixelsPerUnit(perUnitX, perUnitY);
    devices_.SetView(view, drawableWidth, drawableHeight, perUnitX, perUnitY);
    engine::Screen::SetResolution(view.width, view.height);
    adOverlay_.Update();
    devices_.set_overlayActive(adOverlay_.visible());
    SDL_Event event;
    while (SDL_PollEvent(&event)) devices_.Handle(event);  // Esc leaves full screen; the page stays
    if (auto click = devices_.TakeOverlayClick()) adOverlay_.Click(*click, view.width, view.height);
    if (devices_.TakeFullScreenToggle()) EM_ASM({ if (Module.toggleFullScreen) Module.toggleFullScreen(); });
    if (devices_.TakeMuteToggle() || std::exchange(muteRequested_, false)) {
        audio_.set_muted(!audio_.muted());
        notice_ = audio_.muted() ? "Sound off" : "Sound on";
        noticeUntilMs_ = nowMs + kNoticeMs;
        page_.ShowMuted(audio_.muted());
    }
    bool away = waitsForPlayer_ && hidden_;

    // 2. One frame of the game, as long as the previous one took (the first, and the first after
    //    the tab comes back: 1/60 s).
    if (!away) {
        double frameSec = lastFrameMs_ > 0 && !cameBack_ ? (nowMs - lastFrameMs_) / 1000.0 : kFixedFrameSec;
        cameBack_ = false;
        lastFrameMs_ = nowMs;
        try {
            if (commandLine_.fixedStep)
                session_->FixedFrame();
            else
                session_->Frame(frameSec);
        } catch (const std::exception& error) {
            err_ << "sixtrials: " << error.what() << '\n';
            End();
            return;
        }
        devices_.EndFrame();
        engine::Engine::Current().GetSystem<engine::AudioSystem>().CollectVoices(voices_);
        audio_.Update(voices_);
    }

    // 3. The picture: scene, effects and UI, then the advertisement and the page's notes over them.
    renderer_->Draw(drawableWidth, drawableHeight, view);
    adOverlay_.Update();
    adOverlay_.Draw(renderer_->ui(), view.width, view.height);
    if (away)
        DrawBanner(renderer_->ui(), "Paused", view.width, view.height);
    else if (nowMs < noticeUntilMs_)
        DrawBanner(renderer_->ui(), notice_, view.width, view.height);
    renderer_->EndFrame();
    page_.AfterFrame(engine::Engine::Current().activeSceneIndex(), session_->result(), view, perUnitY);

    if (session_->finished()) End();
}

void BrowserRun::End() {
    emscripten_cancel_main_loop();
    try {
        session_->Finish();
    } catch (const std::exception& error) {
        err_ << "sixtrials: " << error.what() << '\n';
    }
    out_ << session_->SummaryJson(emscripten_get_now() - startedMs_) << std::endl;
    if (std::string monkey = session_->MonkeySummaryJson(); !monkey.empty()) out_ << monkey << std::endl;
}

void RunFrame(void*) { theRun->Frame(); }

}  // namespace

int RunBrowser(const CommandLine& commandLine, GameContent content, std::ostream& out, std::ostream& err) {
    std::unique_ptr<Window> window;
    std::unique_ptr<FrameRenderer> renderer;
    try {
        window = std::make_unique<Window>("Six Trials", kDefaultWindowWidth, kDefaultWindowHeight);
        renderer = std::make_unique<FrameRenderer>();
    } catch (const std::exception& error) {
        err << "sixtrials: " << error.what() << '\n';
        return 1;
    }
    // Lives as long as the page: the browser calls the frames after this function has returned.
    theRun = new BrowserRun(commandLine, std::move(content), out, err, std::move(window), std::move(renderer));
    emscripten_set_main_loop_arg(&RunFrame, nullptr, 0, false);
    return 0;
}

}  // namespace app

/// The page's mute button.
extern "C" EMSCRIPTEN_KEEPALIVE void sixtrials_toggle_mute() {
    if (app::theRun) app::theRun->ToggleMute();
}
