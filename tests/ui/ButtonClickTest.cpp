/*
 * Checks when a press on a button becomes a click, which element receives the pointer where
 * several overlap, and what a button reports while it is held. The tests build small canvases,
 * move a simulated pointer over them and count clicks in local variables handed to MakeButton,
 * which therefore have to outlive the taps. Element positions are offsets from the canvas centre,
 * and adding the same offset to kCentre gives the pixel to press. Scripted clicks by path, the
 * draw list and the engine's click observer are held to the same buttons.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include <utility>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

using namespace engine;
using testing_support::Centred;
using testing_support::Stretched;
using testing_support::PointerLog;
using testing_support::UITest;

// On the default 1080 x 1920 screen one UI unit is one pixel and the canvas centre is (540, 960).
class ButtonClickTest : public UITest {
protected:
    // The base goes first, because the canvas has to be made in the engine that it prepares.
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
    }
    static constexpr Vector2 kCentre{540, 960};
    GameObject* canvas = nullptr;
};

// The ok button covers x 440 to 640 and y 910 to 1010, so a release at (630, 1000) is still
// inside. The cancel button's centre is (540, 660), and (100, 100) lies outside both.
TEST_F(ButtonClickTest, AClickIsAPressAndAReleaseOverTheSameButton) {
    int okClicks = 0, cancelClicks = 0;
    MakeButton("ok", canvas, {0, 0}, {200, 100}, okClicks);
    MakeButton("cancel", canvas, {0, -300}, {200, 100}, cancelClicks);

    PressAt(kCentre);
    EXPECT_EQ(0, okClicks) << "pressing alone does not click";
    ReleaseAt(kCentre + Vector2{90, 40});
    EXPECT_EQ(1, okClicks) << "released inside the same button";

    PressAt(kCentre);
    ReleaseAt(kCentre + Vector2{0, -300});
    EXPECT_EQ(1, okClicks) << "released over another button";
    EXPECT_EQ(0, cancelClicks) << "the other button was not pressed";

    PressAt({100, 100});
    ReleaseAt(kCentre);
    EXPECT_EQ(1, okClicks) << "pressed outside, released inside";
}

TEST_F(ButtonClickTest, ATapWithinOneFrameClicks) {
    int clicks = 0;
    MakeButton("ok", canvas, {0, 0}, {200, 100}, clicks);
    input->state.pointerPosition = kCentre;
    // The tap flag stands for a press and a release within one frame, which the held flag cannot
    // show; a single step must deliver the whole click.
    input->state.pointerTapped = true;
    Step();
    EXPECT_EQ(1, clicks);
}

TEST_F(ButtonClickTest, TheElementDrawnOnTopGetsThePointer) {
    int underClicks = 0, overClicks = 0, childClicks = 0;
    Button* under = MakeButton("under", canvas, {0, 0}, {400, 400}, underClicks);
    MakeButton("over", canvas, {100, 0}, {200, 200}, overClicks);  // a later sibling: drawn on top
    MakeButton("child", &under->gameObject(), {-100, 0}, {100, 100}, childClicks);  // drawn over its parent

    // The first tap, at (690, 960), lies on both under and over; the second, at (440, 960), on
    // under and its child. The third, at (390, 1110), is above the child's upper edge of 1010 and
    // left of over's edge of 540, so only under is there.
    Tap(kCentre + Vector2{150, 0});
    Tap(kCentre + Vector2{-100, 0});
    Tap(kCentre + Vector2{-150, 150});
    EXPECT_EQ(1, overClicks);
    EXPECT_EQ(1, childClicks);
    EXPECT_EQ(1, underClicks) << "only where nothing covers it";
}

TEST_F(ButtonClickTest, AHigherSortingOrderCanvasCoversAnEarlierOne) {
    int backClicks = 0, frontClicks = 0;
    GameObject* front = MakeCanvas("Front");
    front->GetComponent<Canvas>()->sortingOrder = 1;
    MakeButton("front", front, {0, 0}, {200, 200}, frontClicks);
    MakeButton("back", canvas, {0, 0}, {200, 200}, backClicks);  // created later, lower order
    Tap(kCentre);
    EXPECT_EQ(1, frontClicks);
    EXPECT_EQ(0, backClicks);
}

TEST_F(ButtonClickTest, APressOnTheButtonsLabelGoesToTheButton) {
    int clicks = 0;
    Button* button = MakeButton("start", canvas, {0, 0}, {300, 120}, clicks);
    // The label stretches over the whole button, so its text is the topmost graphic at the centre;
    // the pointer target must still come out as the button's object.
    RectTransform* label = MakeElement("label", &button->gameObject(), Stretched());
    label->gameObject().AddComponent<Text>()->text = "开始";
    EXPECT_EQ(&button->gameObject(), UI::PointerTargetAt(kCentre));
    Tap(kCentre);
    EXPECT_EQ(1, clicks);
}

TEST_F(ButtonClickTest, ButtonsThatCannotBeClickedIgnoreClicks) {
    struct Case {
        const char* name;
        void (*disable)(Button&);
        bool stillCatchesThePointer;  // covers what lies under it
    };
    // The first two cases leave the image in place to catch the pointer, so the press stops there
    // without a click. The other four take the image out of the search, and the press goes through
    // to the button behind.
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.interactable = false; }, true},
        {"button component disabled", [](Button& b) { b.set_enabled(false); }, true},
        {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }, false},
        {"parent page inactive", [](Button& b) { b.transform().parent()->gameObject().SetActive(false); }, false},
        {"image not a raycast target", [](Button& b) { b.GetComponent<Image>()->raycastTarget = false; }, false},
        {"canvas disabled", [](Button& b) { b.transform().root()->gameObject().GetComponent<Canvas>()->set_enabled(false); }, false},
    };
    for (const Case& c : cases) {
        // Each case needs an untouched scene. The reset also drops the input source, which has to
        // be set again, and the canvas from SetUp, so the loop makes its own canvases and must not
        // use that member.
        engine::ResetProcess();
        E().SetInputSource(input);
        int behindClicks = 0, clicks = 0;
        MakeButton("behind", MakeCanvas("Back"), {0, 0}, {600, 600}, behindClicks);
        GameObject* root = MakeCanvas();
        RectTransform* page = MakeElement("page", root, Stretched());
        Button* button = MakeButton("button", &page->gameObject(), {0, 0}, {200, 100}, clicks);
        c.disable(*button);

        Tap(kCentre);
        EXPECT_EQ(0, clicks) << c.name;
        EXPECT_EQ(c.stillCatchesThePointer ? 0 : 1, behindClicks) << c.name;
        EXPECT_FALSE(UI::ClickButton("Canvas/page/button")) << c.name;
        EXPECT_EQ(0, clicks) << c.name;
    }
}

TEST_F(ButtonClickTest, ATransparentImageStillCatchesThePointer) {
    int clicks = 0;
    MakeButton("button", canvas, {0, 0}, {200, 100}, clicks);
    RectTransform* overlay = MakeElement("overlay", canvas, Stretched());
    // What catches the pointer is the raycastTarget flag, not the colour, so zero alpha makes no
    // difference.
    overlay->gameObject().AddComponent<Image>()->color = Color::clear();
    Tap(kCentre);
    EXPECT_EQ(0, clicks);
}

TEST_F(ButtonClickTest, PointerCallbacksReachTheComponentsOfThePressedElement) {
    RectTransform* area = MakeElement("area", canvas, Centred({0, 0}, {400, 400}));
    area->gameObject().AddComponent<Image>();
    auto* log = area->gameObject().AddComponent<PointerLog>();
    Tap(kCentre);
    PressAt(kCentre);
    // The release lies outside the area, whose x and y start at 340 and 760. The pressed element
    // still gets its up, but no click follows.
    ReleaseAt({10, 10});
    EXPECT_EQ((std::vector<std::string>{"down", "up", "click", "down", "up"}), log->calls);
}

TEST_F(ButtonClickTest, AButtonDestroyedByItsOwnClickEndsTheClickQuietly) {
    int clicks = 0;
    Button* button = MakeButton("once", canvas, {0, 0}, {200, 100}, clicks);
    GameObject* go = &button->gameObject();
    // The object goes away in the middle of its own click, so nothing after the listeners may
    // touch the button; the test does not use the button pointer again either.
    button->onClick.AddListener([go] { DestroyImmediate(go); });
    Tap(kCentre);
    EXPECT_EQ(1, clicks);
    Tap(kCentre);
    EXPECT_EQ(1, clicks);
}

TEST_F(ButtonClickTest, ClickButtonFindsAButtonByItsPathAndClicksItLikeAFinger) {
    int nextClicks = 0, retryClicks = 0;
    RectTransform* page = MakeElement("胜利页", canvas, Stretched());
    MakeButton("next", &page->gameObject(), {0, -200}, {300, 120}, nextClicks);
    MakeButton("retry", &page->gameObject(), {0, 200}, {300, 120}, retryClicks);

    EXPECT_TRUE(UI::ClickButton("Canvas/胜利页/next"));
    EXPECT_EQ(1, nextClicks);
    EXPECT_EQ(0, retryClicks);

    EXPECT_FALSE(UI::ClickButton("Canvas/胜利页/missing"));
    EXPECT_FALSE(UI::ClickButton("Other/胜利页/next"));
    EXPECT_FALSE(UI::ClickButton("Canvas/胜利页")) << "a page is not a button";

    // A later sibling of the page is drawn over it and its image takes the pointer, so the
    // scripted click is refused just as a finger's would be.
    RectTransform* cover = MakeElement("cover", canvas, Stretched());
    cover->gameObject().AddComponent<Image>();
    EXPECT_FALSE(UI::ClickButton("Canvas/胜利页/next")) << "covered by a later element";
    EXPECT_EQ(1, nextClicks);
}

TEST_F(ButtonClickTest, AButtonShowsPressedOnlyWhileAFingerThatWillClickItIsOnIt) {
    int clicks = 0, otherClicks = 0;
    Button* ok = MakeButton("ok", canvas, {0, 0}, {200, 100}, clicks);
    Button* other = MakeButton("other", canvas, {0, -300}, {200, 100}, otherClicks);
    auto pressedNow = [&] { return std::pair{ok->IsPressed(), other->IsPressed()}; };
    using Pressed = std::pair<bool, bool>;

    EXPECT_EQ(pressedNow(), Pressed(false, false)) << "before any press";
    PressAt(kCentre);
    EXPECT_EQ(pressedNow(), Pressed(true, false)) << "the finger on it";
    // The finger is still down, so this moves the held press and does not begin a new one on the
    // other button.
    PressAt(kCentre + Vector2{0, -300});
    EXPECT_EQ(pressedNow(), Pressed(false, false)) << "slid off onto another button, which it did not press";
    PressAt(kCentre);
    EXPECT_EQ(pressedNow(), Pressed(true, false)) << "slid back on";
    ReleaseAt(kCentre);
    EXPECT_EQ(pressedNow(), Pressed(false, false)) << "lifted";
    EXPECT_EQ(clicks, 1);

    ok->interactable = false;
    // Whether a press can click is settled when it begins; turning the button on again under the
    // finger does not revive it.
    PressAt(kCentre);
    ok->interactable = true;
    EXPECT_FALSE(ok->IsPressed()) << "a press begun while it took none will not click, so it shows none";
    ReleaseAt(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, TheDrawListTellsEachGraphicItsButtonAndWhichIsItsFace) {
    int clicks = 0;
    Button* ok = MakeButton("ok", canvas, {0, 0}, {200, 100}, clicks);
    MakeElement("label", &ok->gameObject(), Stretched())->gameObject().AddComponent<Text>()->text = "OK";
    std::vector<UI::DrawItem> items;
    UI::CollectDrawList(items);
    int faces = 0, captions = 0;
    for (const UI::DrawItem& item : items) {
        EXPECT_EQ(item.button, ok);
        EXPECT_EQ(item.buttonRect.center(), kCentre);
        (item.buttonFace ? faces : captions) += 1;
        EXPECT_EQ(item.buttonFace, dynamic_cast<const Text*>(item.graphic) == nullptr);
    }
    // The counts also rule out an empty list, for which the loop would have checked nothing.
    EXPECT_EQ(faces, 1);
    EXPECT_EQ(captions, 1);
}

TEST_F(ButtonClickTest, TheEngineHearsEveryClickOfAnyButtonBeforeItsListenersAndNoPressThatDoesNotClick) {
    int clicks = 0;
    Button* ok = MakeButton("ok", canvas, {0, 0}, {200, 100}, clicks);
    std::vector<std::string> heard;
    Engine::Current().observers().buttonClicked.push_back([&](GameObject& button) {
        // The button's own listener raises clicks, so a count still at 0 shows that the observer
        // ran first.
        heard.push_back(button.name + (clicks == 0 ? " before" : " after"));
    });
    PressAt(kCentre);
    ReleaseAt(kCentre + Vector2{0, -300});  // slid off: no click
    Tap(kCentre);
    ok->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(heard, std::vector<std::string>{"ok before"});
    EXPECT_EQ(clicks, 1);
}
