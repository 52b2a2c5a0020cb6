// Canvas groups fade and hold a subtree; a button clicks only for a press begun while it took presses.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UI.h"

using namespace engine;
using testing_support::UITest;

class CanvasGroupTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        page = MakeElement("page", canvas, testing_support::Stretched())->gameObject().AddComponent<CanvasGroup>();
        // The button counts into the fixture's own member, so a test can set it back to zero
        // between cases.
        button = MakeButton("ok", &page->gameObject(), {0, 0}, {200, 100}, clicks);
    }
    static constexpr Vector2 kCentre{540, 960};
    GameObject* canvas = nullptr;
    CanvasGroup* page = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// The factors multiply down the tree: 0.5 * 0.4 = 0.2. With the outer group disabled, 0.4 is left.
// Reading items[0] again works because the second collection replaces the list instead of
// appending to it.
TEST_F(CanvasGroupTest, NestedGroupsMultiplyTheAlphaOfEveryGraphicBelowThem) {
    page->alpha = 0.5f;
    button->gameObject().AddComponent<CanvasGroup>()->alpha = 0.4f;
    std::vector<UI::DrawItem> items;
    UI::CollectDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].alpha, 0.2f);
    page->set_enabled(false);
    UI::CollectDrawList(items);
    EXPECT_FLOAT_EQ(items[0].alpha, 0.4f) << "a disabled group counts for nothing";
}

// A held group blocks clicks, not hit testing: the button remains the pointer target, so nothing
// underneath receives the tap.
TEST_F(CanvasGroupTest, AHeldPageStillCoversWhatIsUnderItButItsButtonsDoNotClick) {
    page->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    Tap(kCentre);
    EXPECT_FALSE(UI::ClickButton("Canvas/page/ok"));
    EXPECT_EQ(UI::PointerTargetAt(kCentre), &button->gameObject());
    EXPECT_EQ(clicks, 0);
    page->interactable = true;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

// The state counts at both ends. Freeing the page between press and release does not rescue a
// press that was refused, and holding it in between cancels one that was accepted.
TEST_F(CanvasGroupTest, OnlyAPressBegunWhileTheButtonTakesPressesClicksOnRelease) {
    struct Case {
        const char* what;
        bool interactableAtPress, interactableAtRelease;
        int clicks;
    };
    for (Case c : {Case{"held at the press, free at the release", false, true, 0},
                   Case{"free at the press, held at the release", true, false, 0},
                   Case{"free throughout", true, true, 1}}) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        page->interactable = c.interactableAtPress;
        PressAt(kCentre);
        page->interactable = c.interactableAtRelease;
        ReleaseAt(kCentre);
        EXPECT_EQ(clicks, c.clicks);
    }
}
