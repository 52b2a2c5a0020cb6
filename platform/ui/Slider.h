// Slider: a UI bar showing a value between minValue and maxValue by the extent of a fill rectangle.
//
// Display only: the pointer does not drag it. The fill is optional; when set, its anchors along
// the slider's axis are set to the value's fraction (the other axis is left as laid out).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class RectTransform;

class Slider : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    Direction direction = Direction::LeftToRight;
    /// The fill image's rectangle, usually a child of the slider; may be empty.
    Ref<RectTransform> fillRect;

    /// The value, within [minValue, maxValue] even if the range changed after it was set.
    float value() const;
    void set_value(float v);
    /// The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const;

    /// Puts the fill where the value says; runs on every change and after every frame.
    void UpdateVisuals();

    void Awake() override { UpdateVisuals(); }
    void LateUpdate() override { UpdateVisuals(); }

private:
    float value_ = 0;
};

}  // namespace engine
