// RectTransform: the anchored rectangle of a UI element, laid out inside its parent's rectangle.
//
// Units are UI units (see Canvas). The anchors are fractions of the parent's rectangle; with
// anchorMin == anchorMax the element has the fixed size sizeDelta, otherwise sizeDelta is added
// to the span between the anchors. anchoredPosition places the pivot relative to the anchor
// point (the anchors' span interpolated at the pivot).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;
class Transform;
struct UILayout;

class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;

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
    /// The root canvas this element is drawn in, or nullptr (found the way Resolve finds it).
    Canvas* canvas() const;

    /// Resolves the element from its canvas down (see UILayout.h); false under no canvas. The
    /// rectangle is computed from the fields as they are now; only the way up to the canvas (which
    /// parent's layout this one is laid in) is kept between calls, checked on every call against
    /// the parents as they are now and against any RectTransform or Canvas added or removed since.
    bool Resolve(UILayout& out) const;

    void OnDestroy() override;

private:
    /// How this element's layout is reached, as found the last time.
    struct WayUp {
        enum class Kind { Unknown, NoCanvas, RootCanvas, InElement, InBareCanvas };
        Kind kind = Kind::Unknown;
        std::uint64_t structure = 0;              // the layout structure's stamp it was found at
        std::vector<const Transform*> ancestors;  // the parents it was found through, up to the root
        const RectTransform* above = nullptr;     // InElement: the nearest element above
        Canvas* root = nullptr;                   // RootCanvas, InBareCanvas: the canvas
    };
    bool WayUpHolds() const;
    void FindWayUp() const;

    mutable WayUp wayUp_;
};

}  // namespace engine
