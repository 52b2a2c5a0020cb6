// FrontEnd: the game over SDL2, one turn of its loop at a time — devices in, a frame of the
// session, sound and picture out — shared by the window's loop and the web page's, which differ
// only in how they pace the turns and what else they do between them.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/frontend/AdOverlay.h"
#include "app/frontend/AudioOut.h"
#include "app/frontend/DesktopInput.h"
#include "app/frontend/SceneFade.h"
#include "app/frontend/Window.h"
#include "app/render/FrameRenderer.h"
#include "app/render/GameViewport.h"
#include "app/session/CommandLine.h"
#include "app/session/GameSession.h"
#include "platform/audio/AudioSystem.h"

namespace app {

/// The window's size when it opens: the 1080 x 1920 view at half its size.
inline constexpr int kDefaultWindowWidth = 540;
inline constexpr int kDefaultWindowHeight = 960;

class FrontEnd {
public:
    /// Opens the window (the page's canvas) and starts the session. Throws std::runtime_error when
    /// the window or its renderer cannot be made, SessionError when the session cannot start.
    FrontEnd(const CommandLine& commandLine, GameContent content);
    /// The same, for a front end's loop: a window or renderer that cannot be made is told on `err`
    /// and gives null (the run then fails with exit 1); SessionError passes on to the caller.
    static std::unique_ptr<FrontEnd> Open(const CommandLine& commandLine, GameContent content, std::ostream& err);

    /// 1. Devices: the view follows the drawable; events become the engine's input, or work the
    ///    advertisement on screen; the keys of the front end itself (full screen, mute) are done.
    void ReadDevices();
    /// Esc or the window's close button, since the start.
    bool quitRequested() const { return devices_.quitRequested(); }
    /// The player is away (the window lost the focus or is minimised, or the page is hidden): the
    /// game is not stepped, its clock, its sound and an advertisement on screen wait where they are.
    bool away() const { return away_; }
    /// The page's tab is hidden, or shown again. Shown again, the game stays paused under "TAP TO
    /// CONTINUE" until the player's tap (or key), which goes no further: the player's finger is
    /// back on the game before its clock runs.
    void set_hidden(bool hidden);
    /// Back from hidden, the game waits for the player's tap.
    bool waitingForTap() const { return waitingForTap_; }
    /// Whether losing the focus makes the player away (the window's way; a page plays on while the
    /// player looks at another window beside it, and waits only while its tab is hidden).
    void set_awayOnFocusLoss(bool away) { awayOnFocusLoss_ = away; }

    /// 2-3. One frame of the game of `frameSec` (under --fixed-step 1/60 s, ad loads landing before
    ///    the next), then its sound; nothing while away. `afterFrame` sees the scene the frame left.
    void StepGame(double frameSec, const std::function<void()>& afterFrame = {});
    /// 4. The picture: scene, effects and UI, then the advertisement and the front end's notes
    ///    ("Paused", the mute choice) over them.
    void Draw();

    /// The page's mute button: as the M key.
    void RequestMuteToggle() { muteRequested_ = true; }
    bool muted() const { return audio_.muted(); }

    GameSession& session() { return session_; }
    const AdOverlay& adOverlay() const { return adOverlay_; }
    Window& window() { return *window_; }
    const GameViewport& view() const { return view_; }
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    /// Drawable pixels per window unit (per CSS pixel in the page), vertically.
    float pixelsPerUnit() const { return pixelsPerUnitY_; }

private:
    using Clock = std::chrono::steady_clock;
    void FollowDrawable();
    bool PlayerAway() const;
    /// Whether the event is the tap that ends the wait after coming back (or part of it).
    bool TakeTapToContinue(const SDL_Event& event);

    std::unique_ptr<Window> window_;
    std::unique_ptr<FrameRenderer> renderer_;
    AudioOut audio_;
    bool fixedStep_ = false;
    bool waitsForPlayer_ = true;
    GameSession session_;
    DesktopInput devices_;
    AdOverlay adOverlay_;
    SceneFade sceneFade_;  // registered with the session's engine: lives as long as it
    std::vector<engine::AudioVoice> voices_;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    float pixelsPerUnitY_ = 1;
    GameViewport view_;
    bool hidden_ = false;
    bool waitingForTap_ = false;
    bool continueTapHeld_ = false;  // the tap that ended the wait is still down: its release goes too
    bool awayOnFocusLoss_ = true;
    bool away_ = false;
    bool muteRequested_ = false;
    std::string notice_;  // the mute choice, shown until noticeUntil_
    Clock::time_point noticeUntil_;
};

}  // namespace app
