/*
 * Finds an element's rectangle by climbing to the canvas that lays it out and then coming back
 * down, one ChildLayout per element. The climb is kept in wayUp_ and used again while WayUpHolds
 * agrees; rectangles are worked out afresh on each call, so a changed anchor or size needs no
 * notice. Construction and destruction raise the shared layout stamp, which makes every kept way
 * up stale at once.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UILayout.h"

namespace engine {

RectTransform::RectTransform() { NoteLayoutStructureChanged(); }

RectTransform::~RectTransform() { NoteLayoutStructureChanged(); }

void RectTransform::OnDestroy() { NoteLayoutStructureChanged(); }

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

// Only the resolved size and the pivot count here: 200 by 100 with pivot (0.5, 0.5) gives (-100,
// -50, 200, 100).
Rect RectTransform::rect() const {
    UILayout layout;
    if (!Resolve(layout)) return {};
    float w = layout.rect.width, h = layout.rect.height;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Rect RectTransform::ScreenRect() const {
    UILayout layout;
    if (!Resolve(layout)) return {};
    return layout.screenRect();
}

Canvas* RectTransform::canvas() const {
    if (!WayUpHolds()) FindWayUp();
    switch (wayUp_.kind) {
        case WayUp::Kind::RootCanvas:
        case WayUp::Kind::InBareCanvas: return wayUp_.root;
        case WayUp::Kind::InElement: return wayUp_.above->canvas();
        default: return nullptr;
    }
}

bool RectTransform::Resolve(UILayout& out) const {
    if (!WayUpHolds()) FindWayUp();
    switch (wayUp_.kind) {
        case WayUp::Kind::RootCanvas:
            out = CanvasLayout(*wayUp_.root);
            return true;
        case WayUp::Kind::InBareCanvas:
            out = ChildLayout(CanvasLayout(*wayUp_.root), *this);
            return true;
        case WayUp::Kind::InElement: {
            UILayout above;
            if (!wayUp_.above->Resolve(above)) return false;
            out = ChildLayout(above, *this);
            return true;
        }
        default:
            return false;
    }
}

bool RectTransform::WayUpHolds() const {
    if (wayUp_.kind == WayUp::Kind::Unknown || wayUp_.structure != LayoutStructureStamp()) return false;
    // Only pointers are compared: a parent that has gone is never read through the kept list.
    const Transform* t = transform().parent();
    for (const Transform* ancestor : wayUp_.ancestors) {
        // When the chain has become shorter, t is null here and differs from the kept ancestor, so
        // the loop returns before reading t->parent().
        if (t != ancestor) return false;
        t = t->parent();
    }
    // A chain that has grown at the top fails too: the list must end exactly at the root.
    return t == nullptr;
}

void RectTransform::FindWayUp() const {
    wayUp_ = WayUp{};
    wayUp_.structure = LayoutStructureStamp();
    // The root-most canvas at or above this element lays it out; the nearest element below that
    // canvas (or the canvas's own) is the one this element is laid in.
    Canvas* root = gameObject().GetComponent<Canvas>();
    bool rootIsSelf = root != nullptr;
    const RectTransform* nearest = nullptr;  // the nearest element above
    bool nearestUnderRoot = false;
    // The climb goes on past the first canvas, so a nested canvas gives way to one further up.
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        wayUp_.ancestors.push_back(t);
        if (!nearest) nearest = t->gameObject().GetComponent<RectTransform>();
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            root = c;
            rootIsSelf = false;
            // Noted at the moment a canvas is met: an element found only above the root-most
            // canvas must not become `above`, and the kind is then InBareCanvas.
            nearestUnderRoot = nearest != nullptr;
        }
    }
    if (nearestUnderRoot) wayUp_.above = nearest;
    if (!root) {
        wayUp_.kind = WayUp::Kind::NoCanvas;
    } else if (rootIsSelf) {
        wayUp_.kind = WayUp::Kind::RootCanvas;
        wayUp_.root = root;
    } else if (wayUp_.above) {
        wayUp_.kind = WayUp::Kind::InElement;
    } else {
        wayUp_.kind = WayUp::Kind::InBareCanvas;
        wayUp_.root = root;
    }
}

}  // namespace engine
