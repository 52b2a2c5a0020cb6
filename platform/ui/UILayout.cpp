/*
 * Works out rectangles from the canvas downwards: CanvasLayout gives the first frame, and
 * ChildLayout derives a child's rectangle and its map to pixels from its parent's. ResolveLayout
 * starts from a single object and climbs to find where that chain begins. The stamp at the end
 * tells elements when the way up they have kept is out of date.
 */
#include "platform/ui/UILayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Rect UISpace::ToScreen(Rect r) const {
    float x = offset.x + scale.x * r.x, w = scale.x * r.width;
    float y = offset.y + scale.y * r.y, h = scale.y * r.height;
    // With offset 100 and scale -2, x 10 and width 30 give 80 and -60; the swap turns this into 20
    // and 60, the same span.
    if (scale.x < 0) { x += w; w = -w; }
    if (scale.y < 0) { y += h; h = -h; }
    return {x, y, w, h};
}

UILayout CanvasLayout(const Canvas& canvas) {
    Vector2 size = canvas.size();
    float s = canvas.scaleFactor();
    return {Rect{0, 0, size.x, size.y}, UISpace{{0, 0}, {s, s}}};
}

UILayout ChildLayout(const UILayout& parent, const GameObject& child) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    return rt ? ChildLayout(parent, *rt) : parent;
}

UILayout ChildLayout(const UILayout& parent, const RectTransform& rt) {
    const Rect& p = parent.rect;
    // For a parent from 0 to 800, anchors 0 and 1, pivot 0.5, anchored 10 and delta -40, the size
    // is 760, the anchor point 400, the pivot 410 and the minimum 30.
    auto axis = [](float parentMin, float parentSize, float aMin, float aMax, float pivot, float anchored,
                   float delta, float& outMin, float& outSize, float& outPivot) {
        outSize = (aMax - aMin) * parentSize + delta;
        float anchorPoint = parentMin + (aMin + (aMax - aMin) * pivot) * parentSize;
        outPivot = anchorPoint + anchored;
        outMin = outPivot - pivot * outSize;
    };
    UILayout out;
    Vector2 pivotAt;
    axis(p.x, p.width, rt.anchorMin.x, rt.anchorMax.x, rt.pivot.x, rt.anchoredPosition.x, rt.sizeDelta.x,
         out.rect.x, out.rect.width, pivotAt.x);
    axis(p.y, p.height, rt.anchorMin.y, rt.anchorMax.y, rt.pivot.y, rt.anchoredPosition.y, rt.sizeDelta.y,
         out.rect.y, out.rect.height, pivotAt.y);
    // The child's frame is the parent's, scaled about the child's pivot.
    Vector3 s = rt.transform().localScale();
    const UISpace& ps = parent.space;
    out.space.scale = {ps.scale.x * s.x, ps.scale.y * s.y};
    // Keeps the pivot on the same pixel: with parent offset 0 and scale 2, pivot 100 and s 0.5,
    // the new offset is 100 and the scale 1, so the pivot stays at 200.
    out.space.offset = {ps.offset.x + ps.scale.x * pivotAt.x * (1 - s.x), ps.offset.y + ps.scale.y * pivotAt.y * (1 - s.y)};
    return out;
}

bool ResolveLayout(const GameObject& object, UILayout& out) {
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) return rt->Resolve(out);
    // A plain group covers its parent; a canvas not awake yet has no RectTransform of its own.
    if (const Transform* parent = object.transform().parent())
        if (ResolveLayout(parent->gameObject(), out)) return true;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        out = CanvasLayout(*canvas);
        return true;
    }
    return false;
}

namespace {
// Starts at 1, so a WayUp not yet filled, whose structure is 0, cannot match it.
std::uint64_t layoutStructureStamp = 1;
}  // namespace

std::uint64_t LayoutStructureStamp() { return layoutStructureStamp; }
void NoteLayoutStructureChanged() { ++layoutStructureStamp; }

}  // namespace engine
