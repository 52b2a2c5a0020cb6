/*
 * Checks how anchors, pivots, offsets, scales and parents turn into rectangles on the screen, and
 * how a canvas fits its reference size to screens of other shapes. Tables hold the placements,
 * later changes and screen sizes, with the results worked out by hand; the tests build elements
 * under a canvas, read ScreenRect() and compare through ExpectRect. Rectangles are x and y of the
 * lower-left corner, then width and height, with y growing upwards. Resolution and canvas settings
 * are changed between reads, mostly without running a frame, so the results must be right at the
 * moment they are asked for.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UITestSupport.h"
#include "platform/core/Time.h"

using namespace engine;
using testing_support::Centred;
using testing_support::Placement;
using testing_support::Stretched;
using testing_support::UITest;

namespace {

void ExpectRect(Rect expected, Rect actual, const std::string& what) {
    // Scales such as 2/3 have no exact float value, so the sides are compared to within a
    // hundredth of a pixel.
    constexpr float kTolerancePx = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, kTolerancePx) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerancePx) << what;
    EXPECT_NEAR(actual.width, expected.width, kTolerancePx) << what;
    EXPECT_NEAR(actual.height, expected.height, kTolerancePx) << what;
}

// One placement directly under the canvas, with the pixels it must cover on two screens of
// different shape.
struct AnchorCase {
    const char* name;
    Placement at;  // anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
    Rect onTallScreen;   // 1080 x 1920: one pixel per unit, canvas 1080 x 1920 units
    Rect onNarrowScreen; // 720 x 1560: 2/3 pixel per unit, canvas 1080 x 2340 units
};

// Pixels per unit on the narrow screen: 720 / 1080. Its height in units follows as 1560 / (2/3) =
// 2340.
constexpr float k = 2.0f / 3.0f;

// The anchor point plus anchoredPosition gives the pivot's place, and the size reaches out from
// there. For the upper-right corner on the tall screen: (1080, 1920) + (-20, -30) = (1060, 1890),
// less the full 100 x 100 as the pivot is (1, 1), gives (960, 1790). Where the anchors lie apart,
// sizeDelta is added to their span: the top band is 1080 - 40 = 1040 wide. The narrow column is
// worked out in units first, then multiplied by k.
const AnchorCase kAnchorCases[] = {
    {"centred fixed size",
     Centred({0, 0}, {200, 100}),
     {440, 910, 200, 100},
     {440 * k, 1120 * k, 200 * k, 100 * k}},
    {"lower-left corner",
     {{0, 0}, {0, 0}, {0, 0}, {50, 520}, {300, 40}},
     {50, 520, 300, 40},
     {50 * k, 520 * k, 300 * k, 40 * k}},
    {"upper-right corner, pivot at its own corner",
     {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 100}},
     {960, 1790, 100, 100},
     {960 * k, 2210 * k, 100 * k, 100 * k}},
    {"stretched over the whole parent",
     Stretched(),
     {0, 0, 1080, 1920},
     {0, 0, 720, 1560}},
    {"top band stretched across, 20 units in from each side",
     {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 200}},
     {20, 1720, 1040, 200},
     {20 * k, 2140 * k, 1040 * k, 200 * k}},
    {"pivot at the upper-left corner of a centred element",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, -10}, {100, 50}},
     {550, 900, 100, 50},
     {550 * k, 1110 * k, 100 * k, 50 * k}},
};

}  // namespace

class RectTransformTest : public UITest {};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsGiveTheseScreenRectsOnTwoScreens) {
    GameObject* canvas = MakeCanvas();
    for (const AnchorCase& c : kAnchorCases) {
        RectTransform* rt = MakeElement(c.name, canvas, c.at);
        Screen::SetResolution(1080, 1920);
        ExpectRect(c.onTallScreen, rt->ScreenRect(), std::string(c.name) + " on 1080 x 1920");
        // The element has already been read at the other size, so this also needs the new
        // resolution to reach it without a frame in between.
        Screen::SetResolution(720, 1560);
        ExpectRect(c.onNarrowScreen, rt->ScreenRect(), std::string(c.name) + " on 720 x 1560");
    }
}

TEST_F(RectTransformTest, NestedRectsResolveAgainstTheirParentsRect) {
    GameObject* canvas = MakeCanvas();
    RectTransform* lowerHalf = MakeElement("lowerHalf", canvas, {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The lower half is 960 units high, so the title's top is at 960 - 10 = 950 and its bottom at
    // 850; across, it is centred on 540 and starts at 440.
    RectTransform* title = MakeElement("title", &lowerHalf->gameObject(),
                                       {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {200, 100}});
    ExpectRect({440, 850, 200, 100}, title->ScreenRect(), "title 10 units below the top of the lower half");
    // The pivot is the middle of the top edge, so the rectangle starts half its width to the left
    // and its full height below: (-100, -100).
    Rect local = title->rect();
    ExpectRect({-100, -100, 200, 100}, local, "rect() is relative to the pivot");
}

TEST_F(RectTransformTest, AnObjectWithoutRectTransformIsAGroupCoveringItsParent) {
    GameObject* canvas = MakeCanvas();
    RectTransform* panel = MakeElement("panel", canvas, Centred({100, 0}, {400, 400}));
    // Made without a RectTransform, so the stretched child has to take its size from the panel
    // above the group.
    GameObject* group = GameObject::Create("group", &panel->transform());
    RectTransform* fill = MakeElement("fill", group, Stretched());
    ExpectRect(panel->ScreenRect(), fill->ScreenRect(), "fill through a plain group");
}

TEST_F(RectTransformTest, AScaledElementScalesItselfAndItsChildrenAboutItsPivot) {
    GameObject* canvas = MakeCanvas();
    RectTransform* panel = MakeElement("panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}});
    // Pixels become 400 * 0.5 = 200 wide and 200 * 2 = 400 high, growing from the pivot.
    panel->transform().set_localScale({0.5f, 2, 1});
    RectTransform* inner = MakeElement("inner", &panel->gameObject(),
                                       {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}});
    // The panel's pivot (its lower-left corner) stays at the canvas centre.
    ExpectRect({540, 960, 200, 400}, panel->ScreenRect(), "panel");
    // The child shrinks and stretches too, 100 x 50 to 50 x 100, so its corner is (740 - 50, 1360
    // - 100).
    ExpectRect({690, 1260, 50, 100}, inner->ScreenRect(), "inner, in the panel's upper-right corner");
}

namespace {

/// A label 100 units square in a plain group in a 400-unit panel 100 units right of the canvas's
/// centre; the canvas at the reference size, so a unit is a pixel: the label at {590, 910, 100, 100}.
struct LabelScene {
    GameObject* canvas;
    RectTransform* panel;
    // Starts as a plain object, so the label is placed against the panel; one of the changes gives
    // it a rectangle.
    GameObject* group;
    RectTransform* label;
};

// One change made to a fresh LabelScene after its label has been read, and where the label must be
// afterwards, in pixels.
struct LaterChange {
    const char* name;
    std::function<void(LabelScene&)> change;
    Rect labelAfter;
    const char* canvasAfter = "Canvas";  // the root canvas's object
};

}  // namespace

TEST_F(RectTransformTest, ALayoutAlreadyReadFollowsEveryChangeOfWhatItWasResolvedFrom) {
    // Each change touches a different thing that the label's place depends on. With the reference
    // size halved, for example, a unit is 2 pixels: the panel's centre is at (270 + 100, 480)
    // units, or (740, 960) pixels, and the label, now 200 pixels square, starts at (640, 860).
    const LaterChange kChanges[] = {
        {"the label's own size", [](LabelScene& s) { s.label->sizeDelta = {50, 50}; }, {615, 935, 50, 50}},
        {"the panel's position", [](LabelScene& s) { s.panel->anchoredPosition = {200, 0}; }, {690, 910, 100, 100}},
        {"the panel's scale", [](LabelScene& s) { s.panel->transform().set_localScale({2, 2, 1}); },
         {540, 860, 200, 200}},
        {"the screen's size", [](LabelScene&) { Screen::SetResolution(540, 960); }, {295, 455, 50, 50}},
        {"the canvas's reference size",
         [](LabelScene& s) { s.canvas->GetComponent<Canvas>()->referenceSize = {540, 960}; }, {640, 860, 200, 200}},
        {"the label moved to another panel",
         [this](LabelScene& s) {
             RectTransform* other = MakeElement("other", s.canvas, Centred({-200, 0}, {400, 400}));
             // The label keeps its centred placement and takes it up in the new panel, whose
             // centre is at x = 540 - 200 = 340.
             s.label->transform().SetParent(&other->transform());
         },
         {290, 910, 100, 100}},
        {"the panel moved to a canvas of twice the scale",
         [this](LabelScene& s) {
             GameObject* coarse = MakeCanvas("coarse");
             coarse->GetComponent<Canvas>()->referenceSize = {540, 960};
             s.panel->transform().SetParent(&coarse->transform());
         },
         {640, 860, 200, 200},
         "coarse"},
        {"the group given a rectangle of its own, the panel's lower-left quarter",
         [](LabelScene& s) {
             auto* quarter = s.group->AddComponent<RectTransform>();
             quarter->anchorMin = {0, 0};
             quarter->anchorMax = {0.5f, 0.5f};
             // Zeroed because sizeDelta adds to the anchors' span; the group is then exactly 200 x
             // 200 units, centred on (540, 860).
             quarter->sizeDelta = {0, 0};
         },
         {490, 810, 100, 100}},
        {"the panel's rectangle removed, so that it covers the canvas",
         [this](LabelScene& s) {
             Destroy(s.panel);
             // Runs the frame in which the destroyed component goes. s.panel must not be used
             // after this; the loop reads only s.label.
             Step();
         },
         {490, 910, 100, 100}},
        {"the canvas laid out in a band of another canvas",
         [this](LabelScene& s) {
             GameObject* outer = MakeCanvas("outer");
             RectTransform* band = MakeElement("band", outer, Centred({0, 300}, {1080, 400}));
             s.canvas->transform().SetParent(&band->transform());
             // Makes the inner canvas fill the band, whose centre is at y = 960 + 300 = 1260. The
             // label stays 100 units right of that centre, and its canvas() is now the outer one.
             s.canvas->GetComponent<RectTransform>()->StretchToParent();
         },
         {590, 1210, 100, 100},
         "outer"},
    };
    for (const LaterChange& c : kChanges) {
        // Undoes the case that halves the screen; without it the following scenes would start at
        // half scale.
        Screen::SetResolution(1080, 1920);
        LabelScene s;
        s.canvas = MakeCanvas();
        s.panel = MakeElement("panel", s.canvas, Centred({100, 0}, {400, 400}));
        s.group = GameObject::Create("group", &s.panel->transform());
        s.label = MakeElement("label", s.group, Centred({0, 0}, {100, 100}));
        // This read matters as much as the one after the change: it gives a remembered layout the
        // chance to exist and go stale.
        ExpectRect({590, 910, 100, 100}, s.label->ScreenRect(), std::string(c.name) + ", before");
        ASSERT_EQ(s.canvas, &s.label->canvas()->gameObject()) << c.name;
        c.change(s);
        ExpectRect(c.labelAfter, s.label->ScreenRect(), std::string(c.name) + ", after");
        ASSERT_NE(nullptr, s.label->canvas()) << c.name;
        EXPECT_EQ(c.canvasAfter, s.label->canvas()->gameObject().name) << c.name;
    }
}

TEST_F(RectTransformTest, ElementsOutsideACanvasHaveNoRect) {
    GameObject* loose = GameObject::Create("loose");
    RectTransform* rt = loose->AddComponent<RectTransform>();
    // Compared exactly: with no canvas above it, the element gives an empty rectangle rather than
    // one left undefined.
    EXPECT_EQ(Rect{}, rt->ScreenRect());
    EXPECT_EQ(nullptr, rt->canvas());
}

struct ScalingCase {
    const char* name;
    // At 0 the scale is the screen's width over the reference width; at 1 it is height over
    // height.
    float matchWidthOrHeight;
    int screenWidth, screenHeight;
    float expectedScale;
    Vector2 expectedSizeUnits;
};

// For the phone of 1080 x 2400, matching width gives 1080 / 1080 = 1 and leaves 2400 units of
// height. Matching height gives 2400 / 1920 = 1.25, and the width shrinks to 1080 / 1.25 = 864
// units.
const ScalingCase kScalingCases[] = {
    {"reference screen", 0, 1080, 1920, 1, {1080, 1920}},
    {"smaller screen of the same shape", 0, 720, 1280, k, {1080, 1920}},
    {"taller phone, matching width", 0, 1080, 2400, 1, {1080, 2400}},
    {"taller phone, matching height", 1, 1080, 2400, 1.25f, {864, 1920}},
    {"desktop window, matching width", 0, 540, 960, 0.5f, {1080, 1920}},
};

TEST_F(RectTransformTest, TheCanvasScalesItsReferenceSizeToTheScreen) {
    GameObject* go = MakeCanvas();
    auto* canvas = go->GetComponent<Canvas>();
    RectTransform* canvasRect = go->GetComponent<RectTransform>();
    // MakeCanvas adds only the Canvas, so the rectangle has to come with it.
    ASSERT_NE(nullptr, canvasRect) << "a canvas carries its own rectangle";
    for (const ScalingCase& c : kScalingCases) {
        canvas->matchWidthOrHeight = c.matchWidthOrHeight;
        Screen::SetResolution(c.screenWidth, c.screenHeight);
        EXPECT_NEAR(c.expectedScale, canvas->scaleFactor(), 1e-5f) << c.name;
        // rect() is in units and varies with the scale, while ScreenRect() below is in pixels and
        // must be the whole screen in each case.
        EXPECT_NEAR(c.expectedSizeUnits.x, canvasRect->rect().width, 0.01f) << c.name;
        EXPECT_NEAR(c.expectedSizeUnits.y, canvasRect->rect().height, 0.01f) << c.name;
        ExpectRect({0, 0, float(c.screenWidth), float(c.screenHeight)}, canvasRect->ScreenRect(), c.name);
    }
}
