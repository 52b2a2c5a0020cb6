/*
 * Stores a value and shows it by moving the anchors of the fill along one axis.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// The range may change after set_value, so the value is clamped again here and the stored one is
// kept: 8 reads as 5 while maxValue is 5, and as 8 once it is 10 again.
float Slider::value() const { return Mathf::Clamp(value_, minValue, maxValue); }

void Slider::set_value(float v) {
    value_ = Mathf::Clamp(v, minValue, maxValue);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    float n = normalizedValue();
    switch (direction) {
        case Direction::LeftToRight: fill->anchorMin.x = 0; fill->anchorMax.x = n; break;
        // The fill grows from the right: n = 0.25 spans 0.75 to 1.
        case Direction::RightToLeft: fill->anchorMin.x = 1 - n; fill->anchorMax.x = 1; break;
        case Direction::BottomToTop: fill->anchorMin.y = 0; fill->anchorMax.y = n; break;
        case Direction::TopToBottom: fill->anchorMin.y = 1 - n; fill->anchorMax.y = 1; break;
    }
}

}  // namespace engine
