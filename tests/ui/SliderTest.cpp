/*
 * Checks that a slider keeps its value within its range and sizes its fill image to the value's
 * share of the bar. MakeBar builds the bar and hands the fill to the slider, and the tests then
 * change value, range or direction and read back numbers or the fill's rectangle. The fill is
 * expected to follow both a direct set_value and, by the next frame, a changed range.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/ui/Slider.h"

using namespace engine;
using testing_support::Centred;
using testing_support::Stretched;
using testing_support::UITest;

class SliderTest : public UITest {
protected:
    /// A 400 x 40 bar at the canvas centre with a fill image covering it.
    Slider* MakeBar() {
        RectTransform* bar = MakeElement("playerHP", MakeCanvas(), Centred({0, 0}, {400, 40}));
        fill = MakeElement("Fill", &bar->gameObject(), Stretched());
        fill->gameObject().AddComponent<Image>();
        auto* slider = bar->gameObject().AddComponent<Slider>();
        slider->fillRect = fill;
        return slider;
    }
    RectTransform* fill = nullptr;
};

TEST_F(SliderTest, TheValueStaysInsideTheRange) {
    Slider* slider = MakeBar();
    slider->set_value(1.5f);
    EXPECT_FLOAT_EQ(1, slider->value());
    slider->set_value(-0.1f);
    EXPECT_FLOAT_EQ(0, slider->value());

    slider->minValue = 0;
    slider->maxValue = 100;
    slider->set_value(80);
    // No new value is set after this, so the stored 80 has to be clamped when it is read.
    slider->maxValue = 50;
    EXPECT_FLOAT_EQ(50, slider->value()) << "a narrowed range clamps the value read back";
    EXPECT_FLOAT_EQ(1, slider->normalizedValue());

    // The share would be 0 / 0 here.
    slider->minValue = slider->maxValue = 5;
    EXPECT_FLOAT_EQ(0, slider->normalizedValue()) << "an empty range reads as empty, never as NaN";
}

TEST_F(SliderTest, TheFillCoversTheValuesShareOfTheBarInItsDirection) {
    struct Case {
        Slider::Direction direction;
        Rect fillOnScreen;  // the bar spans x 340..740, y 940..980
    };
    // A quarter of the bar is 100 of its 400 pixels across or 10 of its 40 up. Fills from the far
    // side start at 740 - 100 = 640 or 980 - 10 = 970.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, {340, 940, 100, 40}},
        {Slider::Direction::RightToLeft, {640, 940, 100, 40}},
        {Slider::Direction::BottomToTop, {340, 940, 400, 10}},
        {Slider::Direction::TopToBottom, {340, 970, 400, 10}},
    };
    Slider* slider = MakeBar();
    for (const Case& c : cases) {
        // Clears the anchors left by the previous direction, so each case starts from a full bar.
        fill->StretchToParent();
        slider->direction = c.direction;
        // The value is already 0.25 from the second case on and no frame is run, yet the fill must
        // be in its new place when it is read.
        slider->set_value(0.25f);
        Rect r = fill->ScreenRect();
        EXPECT_NEAR(c.fillOnScreen.x, r.x, 1e-3f) << int(c.direction);
        EXPECT_NEAR(c.fillOnScreen.y, r.y, 1e-3f) << int(c.direction);
        EXPECT_NEAR(c.fillOnScreen.width, r.width, 1e-3f) << int(c.direction);
        EXPECT_NEAR(c.fillOnScreen.height, r.height, 1e-3f) << int(c.direction);
    }
}

TEST_F(SliderTest, TheFillFollowsARangeChangedAfterTheValueBeforeTheFrameIsDrawn) {
    Slider* slider = MakeBar();
    slider->set_value(0.5f);
    // Lets a frame pass with the old range, so the fill is first laid out at a half. After the
    // change the value is still 0.5, but its share is 0.5 / 2 = 0.25.
    Step();
    slider->maxValue = 2;
    Step();
    EXPECT_FLOAT_EQ(0.25f, fill->anchorMax.x);
}
