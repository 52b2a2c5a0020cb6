/*
 * Feeds hand-built SDL events to DesktopInput and checks what the game would then read, with no
 * window or real device involved. GameViewport::Fit places a 9:16 view in the drawable area,
 * SetView passes that view and the pixel scale to DesktopInput, and Handle turns each event into
 * state on the ManualInput it was constructed with. EndFrame marks where one frame's events end,
 * which decides whether a press and release count as a hold or a tap. Requests meant for the app,
 * such as quit, full screen, mute and overlay clicks, are read from DesktopInput instead.
 */
#include <gtest/gtest.h>

#include "app/frontend/DesktopInput.h"
#include "app/render/GameViewport.h"

using app::DesktopInput;
using app::GameViewport;

TEST(GameViewportTest, TheNineBySixteenViewIsCentredWithBarsOnTheWiderSide) {
    struct Case {
        int width, height;
        // Expected x, y, width and height in drawable pixels. For 1280 x 960 the height limits the
        // view: 960 * 9 / 16 = 540 wide, leaving (1280 - 540) / 2 = 370 on the left.
        GameViewport view;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1280, 960, {370, 0, 540, 960}},   // bars left and right
        {540, 1200, {0, 120, 540, 960}},   // bars above and below
        {1081, 1920, {0, 0, 1080, 1920}},  // rounded down, never larger than the window
        {0, 0, {0, 0, 1, 1}},              // a minimised window still has a view
    };
    for (const Case& c : cases) EXPECT_EQ(GameViewport::Fit(c.width, c.height), c.view) << c.width << "x" << c.height;
}

TEST(GameViewportTest, DrawablePointsBecomeReferencePixelsWithYUpFromTheBottomOfTheView) {
    // The view is 540 wide for 1080 reference pixels, so each drawable pixel counts for two.
    GameViewport view = GameViewport::Fit(1280, 960);  // x from 370 to 910
    EXPECT_EQ(view.ToReference(370, 960), engine::Vector2(0, 0));
    EXPECT_EQ(view.ToReference(910, 0), engine::Vector2(1080, 1920));
    EXPECT_EQ(view.ToReference(640, 480), engine::Vector2(540, 960));
    // Points off the view are not clamped: (100 - 370) * 2 = -540.
    EXPECT_EQ(view.ToReference(100, 480), engine::Vector2(-540, 960));  // on a bar: outside the view, kept
    // This view starts at y 120 and ends at 1080, so y 60 is 1020 above its bottom edge, and 1020
    // * 2 = 2040.
    EXPECT_EQ(GameViewport::Fit(540, 1200).ToReference(270, 60), engine::Vector2(540, 2040));  // on the top bar

    // The view of a window a pixel off 9:16 still spans the whole reference view, edge to edge.
    GameViewport odd = GameViewport::Fit(563, 1000);  // 562 x 1000
    // Width and height need their own scales here, 1080 / 562 and 1920 / 1000. One shared scale of
    // 1.92 would put the right edge at about 1079 instead of 1080.
    EXPECT_EQ(odd.ToReference(static_cast<float>(odd.x + odd.width), 0), engine::Vector2(1080, 1920));
    EXPECT_EQ(odd.ToViewPixels({0, 0, 1080, 1920}), engine::Rect(0, 0, 562, 1000));
}

namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    // Zeroing the whole event keeps the fields a test does not set predictable; the helpers below
    // rely on the same.
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Carries both the new position and the travel since the last event, because the pointer follows x
// and y while the mouse axes add up xrel and yrel.
SDL_Event Motion(int x, int y, int dx, int dy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in window units as for
// the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The repeat field stays 0, so each event built here is a fresh press; a test of key repeat has to
// set it itself.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

class DesktopInputTest : public ::testing::Test {
protected:
    // The view is 1080 x 1920 at x 740, so a drawable pixel equals a reference pixel and a window
    // unit equals two. Window x 640 becomes 1280 - 740 = 540.
    void SetUp() override {
        // A 1280 x 960 window on a screen with two drawable pixels per window unit.
        devices.SetView(GameViewport::Fit(2560, 1920), 2560, 1920, 2, 2);
    }
    // Declared before devices, which is constructed from it: members are initialised in the order
    // of their declaration.
    engine::ManualInput input;
    DesktopInput devices{input};
};

}  // namespace

TEST_F(DesktopInputTest, TheLeftMouseButtonIsThePrimaryPointerInReferencePixels) {
    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 480));
    EXPECT_TRUE(input.state.pointerHeld);
    EXPECT_EQ(input.state.pointerPosition, engine::Vector2(540, 960));  // the middle of a 1080 x 1920 view
    // Ends the frame with the button still down, so the release below finishes a hold and not a
    // tap.
    devices.EndFrame();
    devices.Handle(Motion(370, 0, 5, 0));
    // Window x 370 is drawable 740, the left edge of the view, and window y 0 is its top, hence
    // 1920 with y up.
    EXPECT_EQ(input.state.pointerPosition, engine::Vector2(0, 1920));
    devices.Handle(MouseButton(SDL_MOUSEBUTTONUP, 370, 0));
    EXPECT_FALSE(input.state.pointerHeld);
    EXPECT_FALSE(input.state.pointerTapped);  // the engine saw it held for a frame

    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    EXPECT_FALSE(input.state.pointerHeld);
}

TEST(DesktopInputScaleTest, PointerTravelIsMeasuredInTheReferenceViewWhateverTheWindow) {
    // A press in the middle of the view, then a drag to the right, in windows of several sizes.
    struct Case {
        const char* name;
        int windowWidth, windowHeight;
        float drawablePerUnit;
        int dragUnits;         // window units
        float referenceDrag;  // what the game sees
    };
    const Case cases[] = {
        {"the 540 x 960 window", 540, 960, 1, 100, 200},
        {"a phone's 1080 x 1920", 1080, 1920, 1, 100, 100},
        {"full screen at 1280 x 1024, bars left and right", 1280, 1024, 1, 96, 180},
        {"a HiDPI 540 x 960 window", 540, 960, 2, 100, 200},
        {"a tall phone, bars above and below", 1080, 2340, 1, 100, 100},
    };
    for (const Case& c : cases) {
        // A new pair for each case, so no held button or leftover axis travel carries over from
        // the previous window.
        engine::ManualInput input;
        DesktopInput devices(input);
        int drawableWidth = static_cast<int>(static_cast<float>(c.windowWidth) * c.drawablePerUnit);
        int drawableHeight = static_cast<int>(static_cast<float>(c.windowHeight) * c.drawablePerUnit);
        GameViewport view = GameViewport::Fit(drawableWidth, drawableHeight);
        devices.SetView(view, drawableWidth, drawableHeight, c.drawablePerUnit, c.drawablePerUnit);
        // The middle of the view, taken back from drawable pixels to window units. In the 1080 x
        // 2340 case the view starts at y 210, so y is 210 + 960 = 1170.
        const int x = c.windowWidth / 2, y = static_cast<int>(static_cast<float>(view.y + view.height / 2) / c.drawablePerUnit);

        devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        EXPECT_EQ(input.state.pointerPosition, engine::Vector2(540, 960)) << c.name;
        devices.Handle(Motion(x + c.dragUnits, y, c.dragUnits, 0));
        // At 1280 x 1024 the view is 576 wide, so a window unit is 1080 / 576 = 1.875 reference
        // pixels and a drag of 96 units gives 180.
        EXPECT_EQ(input.state.pointerPosition, engine::Vector2(540 + c.referenceDrag, 960)) << c.name;
        EXPECT_FLOAT_EQ(input.Sample().axes["Mouse X"], c.referenceDrag / 10) << c.name;
        devices.Handle(MouseButton(SDL_MOUSEBUTTONUP, x + c.dragUnits, y));

        // A finger reports where it is as a share of the window.
        devices.Handle(Finger(SDL_FINGERDOWN, 1, static_cast<float>(x + c.dragUnits) / static_cast<float>(c.windowWidth),
                              static_cast<float>(y) / static_cast<float>(c.windowHeight)));
        // Compared with a tolerance because the division to a share of the window and the way back
        // round in float.
        EXPECT_NEAR(input.state.pointerPosition.x, 540 + c.referenceDrag, 0.01) << c.name << ", by touch";
    }
}

TEST_F(DesktopInputTest, APressAndReleaseWithinOneFrameIsATap) {
    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 480));
    devices.Handle(MouseButton(SDL_MOUSEBUTTONUP, 640, 480));
    EXPECT_FALSE(input.state.pointerHeld);
    EXPECT_TRUE(input.state.pointerTapped);
    engine::InputFrame frame;
    frame.Advance(input.Sample());
    // Both edges must show in the same frame; otherwise a click shorter than a frame would be lost
    // to the game.
    EXPECT_TRUE(frame.pointerDown() && frame.pointerUp());
}

TEST_F(DesktopInputTest, TheFirstTouchDrivesThePointerAndTheMouseEventsMadeFromItAreIgnored) {
    devices.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    // SDL marks mouse events it makes from touches with this id. Were this one handled, the
    // pointer would jump from the middle to the window's top left corner.
    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(input.state.pointerHeld);
    EXPECT_EQ(input.state.pointerPosition, engine::Vector2(540, 960));
    devices.EndFrame();
    devices.Handle(Finger(SDL_FINGERDOWN, 8, 0.3f, 0.3f));  // a second finger does not take over
    devices.Handle(Finger(SDL_FINGERMOTION, 8, 0.3f, 0.3f));
    EXPECT_EQ(input.state.pointerPosition, engine::Vector2(540, 960));
    // Only the finger that took the pointer may release it, so lifting the second one leaves it
    // held.
    devices.Handle(Finger(SDL_FINGERUP, 8, 0.3f, 0.3f));
    EXPECT_TRUE(input.state.pointerHeld);
    devices.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    EXPECT_FALSE(input.state.pointerHeld);
}

TEST_F(DesktopInputTest, KeysAreHeldUntilReleasedAndEscapeQuits) {
    devices.Handle(Key(SDL_KEYDOWN, SDLK_w));
    devices.Handle(Key(SDL_KEYDOWN, SDLK_LSHIFT));
    devices.Handle(Key(SDL_KEYDOWN, SDLK_F1));  // no engine key: ignored
    EXPECT_EQ(input.state.keysHeld, (std::set<engine::KeyCode>{engine::KeyCode::W, engine::KeyCode::LeftShift}));
    devices.Handle(Key(SDL_KEYUP, SDLK_w));
    EXPECT_EQ(input.state.keysHeld, (std::set<engine::KeyCode>{engine::KeyCode::LeftShift}));
    EXPECT_FALSE(devices.quitRequested());
    devices.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(devices.quitRequested());
}

TEST_F(DesktopInputTest, MouseMotionAndTheWheelFeedTheMouseAxesForOneFrame) {
    devices.Handle(Motion(100, 100, 10, -4));
    devices.Handle(Motion(110, 96, 5, 0));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    devices.Handle(wheel);
    engine::InputFrame frame;
    frame.Advance(input.Sample());
    // A tenth per pixel of the reference view: here two a window unit.
    EXPECT_FLOAT_EQ(frame.axis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(frame.axis("Mouse Y"), 0.8f);  // up is positive
    EXPECT_FLOAT_EQ(frame.axis("Mouse ScrollWheel"), 0.2f);
    frame.Advance(input.Sample());
    // Travel is handed over once: a second sample with no new motion reads 0, so the game does not
    // keep turning after the mouse stops.
    EXPECT_FLOAT_EQ(frame.axis("Mouse X"), 0);
}

TEST_F(DesktopInputTest, AnOverlayTakesThePointerAndLetsTheGameSeeItReleased) {
    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 480));
    // The game has now seen the press as held, so opening the overlay has to end it with a
    // release.
    devices.EndFrame();
    devices.set_overlayActive(true);
    EXPECT_FALSE(input.state.pointerHeld);
    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 900, 20));
    devices.Handle(MouseButton(SDL_MOUSEBUTTONUP, 900, 20));
    EXPECT_FALSE(input.state.pointerHeld);
    EXPECT_FALSE(input.state.pointerTapped);
    auto click = devices.TakeOverlayClick();
    ASSERT_TRUE(click.has_value());
    // (900, 20) is drawable (1800, 40): 1800 - 740 = 1060 and 1920 - 40 = 1880. Overlay clicks use
    // the same reference pixels as the game's pointer.
    EXPECT_EQ(*click, engine::Vector2(1060, 1880));
    // Taking the click clears it, so one click cannot act twice.
    EXPECT_FALSE(devices.TakeOverlayClick().has_value());
    devices.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));  // nor do keys reach the game
    EXPECT_TRUE(input.state.keysHeld.empty());
}

TEST_F(DesktopInputTest, LosingFocusLetsGoOfEverything) {
    devices.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 480));
    devices.Handle(Key(SDL_KEYDOWN, SDLK_d));
    devices.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(input.state.pointerHeld);
    EXPECT_TRUE(input.state.keysHeld.empty());
}

TEST_F(DesktopInputTest, TheWindowIsAwayWhileItHasLostTheFocusOrIsMinimised) {
    EXPECT_FALSE(devices.windowAway());
    devices.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(devices.windowAway());
    devices.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // Focus and minimising are tracked apart: regaining the focus clears only the first, and the
    // window stays away until it is restored.
    devices.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(devices.windowAway()) << "still minimised";
    devices.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(devices.windowAway());
}

TEST_F(DesktopInputTest, F11AndAltEnterSwitchFullScreenAndMMutesWithoutReachingTheGame) {
    devices.Handle(Key(SDL_KEYDOWN, SDLK_F11));
    EXPECT_TRUE(devices.TakeFullScreenToggle());
    // Reading a toggle also resets it, so one key press switches once however often the app asks.
    EXPECT_FALSE(devices.TakeFullScreenToggle());
    devices.Handle(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(devices.TakeFullScreenToggle());
    devices.Handle(Key(SDL_KEYDOWN, SDLK_m));
    EXPECT_TRUE(devices.TakeMuteToggle());
    EXPECT_FALSE(devices.TakeMuteToggle());
    EXPECT_TRUE(input.state.keysHeld.empty());

    SDL_Event held = Key(SDL_KEYDOWN, SDLK_m);
    held.key.repeat = 1;  // a key held down repeats: one toggle per press
    devices.Handle(held);
    EXPECT_FALSE(devices.TakeMuteToggle());
    devices.Handle(Key(SDL_KEYDOWN, SDLK_RETURN));  // Enter alone is the game's
    EXPECT_FALSE(devices.TakeFullScreenToggle());
    EXPECT_EQ(input.state.keysHeld, (std::set<engine::KeyCode>{engine::KeyCode::Return}));
}
