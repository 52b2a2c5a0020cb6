// DesktopInput: turns the window's mouse, touch and keyboard events into the engine's input — the
// primary pointer in pixels of the reference view, held keys, and the "Mouse X/Y" and
// "Mouse ScrollWheel" axes.
#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "app/render/GameViewport.h"
#include "platform/core/Input.h"

namespace app {

class DesktopInput {
public:
    explicit DesktopInput(engine::ManualInput& input) : input_(input) {}

    /// Where the game view is, and drawable pixels per window coordinate (HiDPI screens).
    void SetView(const GameViewport& view, int drawableWidth, int drawableHeight, float drawablePerWindowX,
                 float drawablePerWindowY);

    /// Takes one window event. Edges only: a script or a bot writing the same input keeps what it set
    /// until the devices change.
    void Handle(const SDL_Event& event);
    /// While an overlay covers the game, the pointer works the overlay and keys do nothing: the game
    /// sees everything let go, and each release is kept for TakeOverlayClick.
    void set_overlayActive(bool active);
    /// Where the pointer was released over the overlay since the last call (reference view).
    std::optional<engine::Vector2> TakeOverlayClick() { return std::exchange(overlayClick_, std::nullopt); }
    /// Esc or the window's close button.
    bool quitRequested() const { return quit_; }
    /// The window has lost the focus or is minimised: the game waits for the player to come back.
    bool windowAway() const { return !focused_ || minimized_; }
    /// F11 or Alt+Enter was pressed since the last call.
    bool TakeFullScreenToggle() { return std::exchange(fullScreenToggle_, false); }
    /// M was pressed since the last call.
    bool TakeMuteToggle() { return std::exchange(muteToggle_, false); }
    /// Lets go of the pointer and every key (focus lost, or an overlay takes the input).
    void ReleaseAll();
    /// After each frame.
    void EndFrame() { pressedThisFrame_ = false; }

private:
    void PointerDown(float drawableX, float drawableY);
    void PointerUp(float drawableX, float drawableY);
    void PointerMove(float drawableX, float drawableY);

    engine::ManualInput& input_;
    GameViewport view_;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    float drawablePerWindowX_ = 1, drawablePerWindowY_ = 1;
    std::optional<SDL_FingerID> primaryFinger_;
    bool pressedThisFrame_ = false;
    bool overlayActive_ = false;
    std::optional<engine::Vector2> overlayClick_;
    bool quit_ = false;
    bool focused_ = true, minimized_ = false;
    bool fullScreenToggle_ = false, muteToggle_ = false;
};

/// The engine key for a window key, or KeyCode::None.
engine::KeyCode KeyCodeFromSdl(SDL_Keycode key);

}  // namespace app
