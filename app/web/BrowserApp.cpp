#include "app/web/BrowserApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "app/frontend/FrontEnd.h"
#include "app/web/PageHooks.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace app {

namespace {

/// The game on the page, from its start to the end of the run: what the window's loop keeps on
/// its stack lives here, and Turn is one turn of that loop, called by the browser for each frame
/// of the display.
class BrowserRun {
public:
    BrowserRun(std::unique_ptr<FrontEnd> frontEnd, std::ostream& out, std::ostream& err);

    void Turn();
    FrontEnd& frontEnd() { return *frontEnd_; }
    /// A card of the page (turn your phone) covers the game, or no longer does: as hidden.
    void set_covered(bool covered);

private:
    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* run);
    void End();

    std::unique_ptr<FrontEnd> frontEnd_;
    std::ostream& out_;
    std::ostream& err_;
    double startedMs_ = emscripten_get_now();
    PageHooks page_;
    bool muted_ = false;
    bool tabHidden_ = false;
    bool covered_ = false;
    bool waitingForTap_ = false;
    bool cameBack_ = false;   // shown again since the last frame: the game goes on from where it waited
    double lastFrameMs_ = 0;  // when the previous frame was stepped; 0 before the first
};

BrowserRun* theRun = nullptr;

BrowserRun::BrowserRun(std::unique_ptr<FrontEnd> frontEnd, std::ostream& out, std::ostream& err)
    : frontEnd_(std::move(frontEnd)), out_(out), err_(err) {
    frontEnd_->set_awayOnFocusLoss(false);
    emscripten_set_visibilitychange_callback(this, true, &BrowserRun::OnVisibility);
    page_.ShowMuted(frontEnd_->muted());
    muted_ = frontEnd_->muted();
}

EM_BOOL BrowserRun::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* run) {
    // While the tab is hidden the game waits, as the window waits while it has lost the focus.
    auto* self = static_cast<BrowserRun*>(run);
    self->tabHidden_ = event->hidden != 0;
    self->frontEnd_->set_hidden(self->tabHidden_ || self->covered_);
    if (!event->hidden) self->cameBack_ = true;
    return EM_FALSE;
}

void BrowserRun::set_covered(bool covered) {
    covered_ = covered;
    frontEnd_->set_hidden(tabHidden_ || covered_);
    if (!covered) cameBack_ = true;
}

void BrowserRun::Turn() {
    // The game's frame-rate target: a faster display's extra frames are skipped.
    const int fps = engine::Application::targetFrameRate();
    const double periodMs = 1000.0 / (fps > 0 ? fps : 60);
    const double nowMs = emscripten_get_now();
    constexpr double kEarlyMs = 2;  // the display's frames come a little early or late
    if (lastFrameMs_ > 0 && !cameBack_ && nowMs - lastFrameMs_ < periodMs - kEarlyMs) return;

    // Esc leaves the browser's full screen; the page stays, so a quit is not asked for here.
    frontEnd_->ReadDevices();
    if (frontEnd_->muted() != muted_) page_.ShowMuted(muted_ = frontEnd_->muted());
    if (frontEnd_->waitingForTap() != waitingForTap_) page_.ShowWaitingForTap(waitingForTap_ = frontEnd_->waitingForTap());
    // As long as the previous frame took; the first, and the first after the tab comes back, 1/60 s.
    double frameSec = lastFrameMs_ > 0 && !cameBack_ ? (nowMs - lastFrameMs_) / 1000.0 : kFixedFrameSec;
    if (!frontEnd_->away()) {
        cameBack_ = false;
        lastFrameMs_ = nowMs;
    }
    try {
        frontEnd_->StepGame(frameSec);
    } catch (const std::exception& error) {
        err_ << "sixtrials: " << error.what() << '\n';
        End();
        return;
    }
    frontEnd_->Draw();
    GameSession& session = frontEnd_->session();
    page_.AfterFrame(engine::Engine::Current().activeSceneIndex(), session.result(), session.runTimeSec(),
                     frontEnd_->adOverlay(),
                     frontEnd_->view(), frontEnd_->pixelsPerUnit());
    if (session.finished()) End();
}

void BrowserRun::End() {
    emscripten_cancel_main_loop();
    GameSession& session = frontEnd_->session();
    try {
        session.Finish();
    } catch (const std::exception& error) {
        err_ << "sixtrials: " << error.what() << '\n';
    }
    out_ << session.SummaryJson(emscripten_get_now() - startedMs_) << std::endl;
    if (std::string monkey = session.MonkeySummaryJson(); !monkey.empty()) out_ << monkey << std::endl;
}

void RunTurn(void*) { theRun->Turn(); }

}  // namespace

int RunBrowser(const CommandLine& commandLine, GameContent content, std::ostream& out, std::ostream& err) {
    // Under Node there is no page to draw in: only the headless game runs there.
    if (EM_ASM_INT({ return typeof document === 'undefined' ? 1 : 0; })) {
        err << "sixtrials: no web page to play in here: run with --headless\n";
        return 2;
    }
    std::unique_ptr<FrontEnd> frontEnd = FrontEnd::Open(commandLine, std::move(content), err);
    if (!frontEnd) return 1;
    // Lives as long as the page: the browser calls the turns after this function has returned.
    theRun = new BrowserRun(std::move(frontEnd), out, err);
    emscripten_set_main_loop_arg(&RunTurn, nullptr, 0, false);
    return 0;
}

}  // namespace app

/// The page's mute button.
extern "C" EMSCRIPTEN_KEEPALIVE void sixtrials_toggle_mute() {
    if (app::theRun) app::theRun->frontEnd().RequestMuteToggle();
}

/// The page's card over the game (turn your phone upright): 1 shown, 0 gone.
extern "C" EMSCRIPTEN_KEEPALIVE void sixtrials_set_covered(int covered) {
    if (app::theRun) app::theRun->set_covered(covered != 0);
}
