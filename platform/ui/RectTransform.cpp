/*
 * Resolves the layout afresh on each query, so a changed anchor or parent shows at once.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UILayout.h"

namespace engine {

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Rect RectTransform::rect() const {
    UILayout layout;
    if (!ResolveLayout(gameObject(), layout)) return {};
    float w = layout.rect.width, h = layout.rect.height;
    // A 100x40 element with its pivot at (0.5, 0.5) gives (-50, -20, 100, 40).
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Rect RectTransform::ScreenRect() const {
    UILayout layout;
    if (!ResolveLayout(gameObject(), layout)) return {};
    return layout.screenRect();
}

Canvas* RectTransform::canvas() const {
    Canvas* root = nullptr;
    // The climb does not stop at the first canvas: the last one found is the topmost, so nested
    // canvases are passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine
