#include "app/frontend/FrontEnd.h"

#include "app/frontend/NoticeBanner.h"
#include "platform/ads/MobileAds.h"
#include "platform/anim/PoseSystem.h"
#include "platform/core/Engine.h"

namespace app {

namespace {

/// How long the mute choice stays on screen.
constexpr auto kNoticeTime = std::chrono::milliseconds(1500);

bool Unattended(const SessionOptions& options) {
    return options.autoplay || options.input.has_value() || options.monkeySeed.has_value();
}

}  // namespace

FrontEnd::FrontEnd(const CommandLine& commandLine, GameContent content)
    : window_(std::make_unique<Window>("Six Trials", kDefaultWindowWidth, kDefaultWindowHeight)),
      renderer_(std::make_unique<FrameRenderer>(commandLine.lowGraphics)),
      fixedStep_(commandLine.fixedStep),
      // A person playing: the game waits while they are away. A bot, a script or a screenshot goes on.
      waitsForPlayer_(!Unattended(commandLine.session) && commandLine.screenshotPath.empty()),
      session_(commandLine.session, std::move(content)),
      devices_(session_.input()) {
    // A recording replays headless, where advertisements close by themselves: here too, and only so.
    bool recording = !commandLine.session.recordPath.empty();
    // A person closes advertisements; a scripted or bot run lets them close by themselves too.
    engine::Ads::MobileAds::service().set_autoClose(Unattended(commandLine.session) || recording);
    adOverlay_.set_closable(!recording);
    sceneFade_.Attach();
}

std::unique_ptr<FrontEnd> FrontEnd::Open(const CommandLine& commandLine, GameContent content, std::ostream& err) {
    try {
        return std::make_unique<FrontEnd>(commandLine, std::move(content));
    } catch (const SessionError&) {
        throw;
    } catch (const std::exception& error) {
        err << "sixtrials: " << error.what() << '\n';
        return nullptr;
    }
}

// The view follows the drawable as it is now, whatever changed it: a resize, full screen, a move to
// another display, a phone turned. Asked each turn, after every size event and before drawing.
void FrontEnd::FollowDrawable() {
    window_->DrawableSize(drawableWidth_, drawableHeight_);
    view_ = GameViewport::Fit(drawableWidth_, drawableHeight_);
    float perUnitX = 1;
    window_->PixelsPerUnit(perUnitX, pixelsPerUnitY_);
    devices_.SetView(view_, drawableWidth_, drawableHeight_, perUnitX, pixelsPerUnitY_);
}

void FrontEnd::ReadDevices() {
    FollowDrawable();
    adOverlay_.Update();
    devices_.set_overlayActive(adOverlay_.visible());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
            FollowDrawable();  // the events after it are placed in the new view
        if (!TakeTapToContinue(event)) devices_.Handle(event);
    }
    if (auto click = devices_.TakeOverlayClick()) adOverlay_.Click(*click);
    if (devices_.TakeFullScreenToggle()) {
        window_->ToggleFullScreen();
        FollowDrawable();
    }
    if (devices_.TakeMuteToggle() || std::exchange(muteRequested_, false)) {
        audio_.set_muted(!audio_.muted());
        notice_ = audio_.muted() ? "Sound off" : "Sound on";
        noticeUntil_ = Clock::now() + kNoticeTime;
    }
    away_ = waitsForPlayer_ && PlayerAway();
    audio_.set_paused(away_);
}

bool FrontEnd::PlayerAway() const {
    return (awayOnFocusLoss_ && devices_.windowAway()) || hidden_ || waitingForTap_;
}

void FrontEnd::set_hidden(bool hidden) {
    bool cameBack = hidden_ && !hidden;
    hidden_ = hidden;
    if (!waitsForPlayer_) return;
    if (hidden) {
        devices_.ReleaseAll();
        continueTapHeld_ = false;
    }
    if (cameBack) waitingForTap_ = true;
    away_ = PlayerAway();
    audio_.set_paused(away_);
}

bool FrontEnd::TakeTapToContinue(const SDL_Event& event) {
    if (!waitingForTap_ && !continueTapHeld_) return false;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_MOUSEBUTTONDOWN:
            if (waitingForTap_ && !hidden_) {
                waitingForTap_ = false;
                continueTapHeld_ = true;
            }
            return true;
        case SDL_KEYDOWN:
            if (!hidden_) waitingForTap_ = false;
            return true;
        case SDL_FINGERUP:
        case SDL_MOUSEBUTTONUP:
            continueTapHeld_ = false;
            return true;
        case SDL_FINGERMOTION:
        case SDL_MOUSEMOTION:
            return true;
        default:
            return false;
    }
}

void FrontEnd::StepGame(double frameSec, const std::function<void()>& afterFrame) {
    if (away_) return;
    // Standing still beneath an advertisement: game speed 0.
    if (fixedStep_)
        session_.FixedFrame();
    else
        session_.Frame(frameSec);
    devices_.EndFrame();
    if (afterFrame) afterFrame();
    engine::Engine::Current().GetSystem<engine::AudioSystem>().CollectVoices(voices_);
    audio_.Update(voices_);
}

void FrontEnd::Draw() {
    // Figures are posed only for a frame that is drawn: a headless game never poses them.
    engine::Engine::Current().GetSystem<engine::PoseSystem>().PoseAll();
    renderer_->Draw(drawableWidth_, drawableHeight_, view_);
    sceneFade_.Draw(renderer_->ui());
    adOverlay_.Update();
    adOverlay_.Draw(renderer_->ui());
    if (waitingForTap_)
        NoticeBanner::Draw(renderer_->ui(), "TAP TO CONTINUE");
    else if (away_)
        NoticeBanner::Draw(renderer_->ui(), "Paused");
    else if (Clock::now() < noticeUntil_)
        NoticeBanner::Draw(renderer_->ui(), notice_);
    renderer_->EndFrame();
}

}  // namespace app
