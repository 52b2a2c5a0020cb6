/*
 * Translates SDL events into the engine's input state, plus a few flags the front end takes for
 * itself. Handle sorts events by type and scales mouse and finger positions to drawable pixels;
 * PointerDown, PointerMove and PointerUp then place them in the reference view. While an overlay
 * is active, pointer presses and moves are dropped and a release becomes the overlay's click.
 * EndFrame must follow each game frame, or a later release would still count as a tap.
 */
#include "app/frontend/DesktopInput.h"

namespace app {

namespace {
// Mouse axes in the units desktop controls expect: a tenth per pixel of motion (of the reference
// view, so a look around feels the same in any window) and per wheel notch.
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kWheelAxisPerNotch = 0.1f;
}  // namespace

// Letters and digits map by offset, which needs consecutive engine codes: SDLK_c is SDLK_a + 2, so
// it gives A + 2. Keys without a counterpart give None, which Handle ignores.
engine::KeyCode KeyCodeFromSdl(SDL_Keycode key) {
    using engine::KeyCode;
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// Handle converts with the values stored last, so a size change must reach here before the events
// that follow it.
void DesktopInput::SetView(const GameViewport& view, int drawableWidth, int drawableHeight,
                           float drawablePerWindowX, float drawablePerWindowY) {
    view_ = view;
    drawableWidth_ = drawableWidth;
    drawableHeight_ = drawableHeight;
    drawablePerWindowX_ = drawablePerWindowX;
    drawablePerWindowY_ = drawablePerWindowY;
}

void DesktopInput::Handle(const SDL_Event& event) {
    engine::InputState& state = input_.state;
    // SDL gives the mouse in window units but fingers as fractions of the window: at two pixels
    // per unit, x 100 becomes 200; a finger at 0.5 on a drawable 1080 wide becomes 540.
    auto mouseX = [&](int x) { return static_cast<float>(x) * drawablePerWindowX_; };
    auto mouseY = [&](int y) { return static_cast<float>(y) * drawablePerWindowY_; };
    auto fingerX = [&] { return event.tfinger.x * static_cast<float>(drawableWidth_); };
    auto fingerY = [&] { return event.tfinger.y * static_cast<float>(drawableHeight_); };
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    // A release made while another window has the focus may not arrive here, so
                    // nothing may stay held.
                    ReleaseAll();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN: {
            // The desktop's own keys: Esc quits, F11 and Alt+Enter switch full screen, M mutes.
            SDL_Keycode sym = event.key.keysym.sym;
            if (sym == SDLK_ESCAPE) {
                quit_ = true;
                break;
            }
            if (sym == SDLK_F11 || (sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT))) {
                // Holding the key sends repeats, which would switch back and forth.
                if (!event.key.repeat) fullScreenToggle_ = true;
                break;
            }
            if (sym == SDLK_m) {
                if (!event.key.repeat) muteToggle_ = true;
                break;
            }
            // Repeats are not filtered here, so a key still down when the overlay goes is held
            // again at its next repeat.
            if (auto key = KeyCodeFromSdl(sym); key != engine::KeyCode::None && !overlayActive_) state.keysHeld.insert(key);
            break;
        }
        case SDL_KEYUP:
            if (auto key = KeyCodeFromSdl(event.key.keysym.sym); key != engine::KeyCode::None)
                state.keysHeld.erase(key);
            break;
        // Touches come as finger events; the mouse events SDL makes up from them are skipped.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                PointerDown(mouseX(event.button.x), mouseY(event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                PointerUp(mouseX(event.button.x), mouseY(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerMove(mouseX(event.motion.x), mouseY(event.motion.y));
            // Motions add up, as several can arrive before one frame. With a reference width of
            // 1080 and a view 540 pixels wide, 10 pixels to the right add 10 * 1080 / 540 * 0.1 =
            // 2.
            state.axes["Mouse X"] += mouseX(event.motion.xrel) * kReferenceWidth / static_cast<float>(view_.width) *
                                     kMouseAxisPerPixel;
            // SDL's y grows downward; subtracting makes an upward move positive.
            state.axes["Mouse Y"] -= mouseY(event.motion.yrel) * kReferenceHeight / static_cast<float>(view_.height) *
                                     kMouseAxisPerPixel;
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
                state.axes["Mouse ScrollWheel"] += event.wheel.preciseY * kWheelAxisPerNotch;
            break;
        case SDL_FINGERDOWN:
            // One finger at a time is the pointer; others are ignored until it lifts or ReleaseAll
            // forgets it.
            if (primaryFinger_) break;
            primaryFinger_ = event.tfinger.fingerId;
            PointerDown(fingerX(), fingerY());
            break;
        case SDL_FINGERMOTION:
            if (primaryFinger_ == event.tfinger.fingerId) PointerMove(fingerX(), fingerY());
            break;
        case SDL_FINGERUP:
            // An empty primaryFinger_ equals no id, so lifting a finger that was down when an
            // overlay appeared clicks nothing.
            if (primaryFinger_ != event.tfinger.fingerId) break;
            primaryFinger_.reset();
            PointerUp(fingerX(), fingerY());
            break;
        default: break;
    }
}

void DesktopInput::set_overlayActive(bool active) {
    // The front end calls this every turn, so only the change may release: repeating it would
    // forget a finger pressed on the overlay, and its lift in a later turn would not click.
    if (active && !overlayActive_) ReleaseAll();
    overlayActive_ = active;
}

void DesktopInput::PointerDown(float drawableX, float drawableY) {
    if (overlayActive_) return;
    input_.state.pointerPosition = view_.ToReference(drawableX, drawableY);
    input_.state.pointerHeld = true;
    pressedThisFrame_ = true;
}

void DesktopInput::PointerUp(float drawableX, float drawableY) {
    if (overlayActive_) {
        overlayClick_ = view_.ToReference(drawableX, drawableY);
        return;
    }
    engine::InputState& state = input_.state;
    state.pointerPosition = view_.ToReference(drawableX, drawableY);
    // Pressed and let go before the engine saw it held: still a tap.
    if (pressedThisFrame_) state.pointerTapped = true;
    state.pointerHeld = false;
}

void DesktopInput::PointerMove(float drawableX, float drawableY) {
    if (overlayActive_) return;
    input_.state.pointerPosition = view_.ToReference(drawableX, drawableY);
}

void DesktopInput::ReleaseAll() {
    // Unlike PointerUp, letting go here sets no tap.
    input_.state.pointerHeld = false;
    input_.state.keysHeld.clear();
    primaryFinger_.reset();
}

}  // namespace app
