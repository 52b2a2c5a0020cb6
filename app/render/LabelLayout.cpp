/*
 * Splits a text anchor into a horizontal and a vertical part and places a label's image in its box
 * from the two. Both switches leave the anchors they don't list to the default: the lower row and
 * the right column.
 */
#include "app/render/LabelLayout.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using engine::TextAnchor;

/// 0 at the top of the rectangle, 0.5 in the middle, 1 at the bottom.
float VerticalFraction(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: return 0;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return 0.5f;
        default: return 1;
    }
}

}  // namespace

int LabelPixelSize(float referencePixelSize, float viewScale) {
    return std::max(1, static_cast<int>(std::lround(referencePixelSize * viewScale)));
}

FontBook::Align HorizontalAlign(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return FontBook::Align::Left;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return FontBook::Align::Center;
        default: return FontBook::Align::Right;
    }
}

engine::Rect PlaceLabel(const engine::Rect& box, float width, float height, TextAnchor anchor) {
    FontBook::Align align = HorizontalAlign(anchor);
    float x = align == FontBook::Align::Left     ? box.xMin()
              : align == FontBook::Align::Center ? box.center().x - width * 0.5f
                                                 : box.xMax() - width;
    // The anchor's fraction of the spare height goes above the image. In a box from 0 to 100, a
    // middle-anchored image 20 high gets its top at 60 and its bottom at 40. An image 120 high has
    // -20 to spare, so it sticks out by 10 at each end.
    float top = box.yMax() - (box.height - height) * VerticalFraction(anchor);
    return {std::round(x), std::round(top - height), width, height};
}

}  // namespace app
