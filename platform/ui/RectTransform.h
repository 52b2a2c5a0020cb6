// RectTransform: the anchored rectangle of a UI element, laid out inside its parent's rectangle.
//
// Units are UI units (see Canvas). The anchors are fractions of the parent's rectangle; with
// anchorMin == anchorMax the element has the fixed size sizeDelta, otherwise sizeDelta is added
// to the span between the anchors. anchoredPosition places the pivot relative to the anchor
// point (the anchors' span interpolated at the pivot).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point of the rectangle that anchoredPosition places, as fractions of its size.
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    /// Anchors spanning the parent, no offset: the element covers its parent's rectangle.
    void StretchToParent();

    /// The resolved rectangle in UI units relative to the pivot (x = -pivot.x * width); on a
    /// canvas object, the canvas size. Empty when the element is under no canvas.
    Rect rect() const;
    /// The resolved rectangle in screen pixels, y up from the bottom; empty under no canvas.
    Rect ScreenRect() const;
    /// The root canvas this element is drawn in, or nullptr.
    Canvas* canvas() const;
};

}  // namespace engine
