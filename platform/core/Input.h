// Input: the primary pointer, keys and named axes, sampled once per frame from an input source.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Vector3.h"

namespace engine {

enum class KeyCode {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, LeftShift, RightShift, LeftControl, UpArrow, DownArrow, LeftArrow, RightArrow,
};

/// What the devices report for one frame. Held state, not edges: the engine derives the edges.
struct InputState {
    bool pointerHeld = false;
    /// Pixels, x from the left, y up from the bottom.
    Vector2 pointerPosition;
    /// A press and release that both fell inside the frame (a quick tap between two samples).
    bool pointerTapped = false;
    std::set<KeyCode> keysHeld;
    /// Device axes such as "Mouse X" and "Mouse ScrollWheel"; "Horizontal" and "Vertical" come from keys.
    std::map<std::string, float, std::less<>> axes;
};

/// Feeds the engine: scripted in tests, the window in the desktop game, a bot headless.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Called once per frame, after the frame's Start calls and before any other component hook:
    /// a host may click buttons and read the scene here, and finds every component started.
    virtual InputState Sample() = 0;
};

/// An input source whose state the owner writes directly (tests, bots).
class ManualInput : public InputSource {
public:
    InputState state;
    InputState Sample() override {
        InputState out = state;
        state.pointerTapped = false;
        state.axes.erase("Mouse X");
        state.axes.erase("Mouse Y");
        state.axes.erase("Mouse ScrollWheel");
        return out;
    }
};

/// The per-frame input the game reads; edges are computed against the previous frame.
class InputFrame {
public:
    /// Takes the new sample (moved, so that a frame copies no key sets or axis maps).
    void Advance(InputState next);
    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    Vector2 pointerPosition() const { return current_.pointerPosition; }
    bool key(KeyCode k) const { return current_.keysHeld.count(k) != 0; }
    bool keyDown(KeyCode k) const { return key(k) && !previous_.keysHeld.count(k); }
    bool keyUp(KeyCode k) const { return !key(k) && previous_.keysHeld.count(k); }
    float axis(std::string_view name) const;

private:
    InputState previous_, current_;
    bool down_ = false, held_ = false, up_ = false;
};

namespace Input {
/// Button 0 is the primary pointer (first touch or left mouse button); other buttons read false.
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
/// Pixels, y up from the bottom; z is 0.
Vector3 mousePosition();
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
/// "Horizontal" (D/Right minus A/Left), "Vertical" (W/Up minus S/Down), "Mouse X", "Mouse Y",
/// "Mouse ScrollWheel". Unsmoothed: GetAxis and GetAxisRaw read the same value.
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
}  // namespace Input

}  // namespace engine
