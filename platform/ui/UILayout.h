// UILayout: how an element's rectangle is resolved against its parent's, and mapped to pixels.
//
// Every element has a frame of UI units. A root canvas's frame has its origin at the lower-left
// corner of the screen and spans the canvas size. A child's frame is its parent's frame, scaled
// by the child's Transform localScale (x, y) about the child's pivot; rotation and the Transform
// position are not used by the UI.
#pragma once

#include <cstdint>

#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

namespace engine {

class GameObject;
class Canvas;
class RectTransform;

/// Maps a frame's UI units to screen pixels: pixel = offset + scale * unit, per axis.
struct UISpace {
    Vector2 offset;
    Vector2 scale{1, 1};

    Vector2 ToScreen(Vector2 unit) const { return {offset.x + scale.x * unit.x, offset.y + scale.y * unit.y}; }
    /// The rectangle in pixels; a mirroring scale still yields a positive width and height.
    Rect ToScreen(Rect r) const;
};

/// An element resolved: its rectangle in its own frame, and that frame's map to pixels.
struct UILayout {
    Rect rect;
    UISpace space;

    Rect screenRect() const { return space.ToScreen(rect); }
};

/// The layout of a root canvas: the whole screen.
UILayout CanvasLayout(const Canvas& canvas);
/// The layout of `child` inside a parent laid out as `parent`. An object without a RectTransform
/// is a plain group: it covers its parent's rectangle.
UILayout ChildLayout(const UILayout& parent, const GameObject& child);
UILayout ChildLayout(const UILayout& parent, const RectTransform& child);
/// Resolves `object` from its canvas down; false when no ancestor (or the object itself) holds a
/// canvas. An element keeps its way up to the canvas (RectTransform::Resolve); prefer
/// UI::ForEachElement when resolving a whole canvas.
bool ResolveLayout(const GameObject& object, UILayout& out);

/// A stamp that rises whenever a RectTransform or a Canvas is added or removed anywhere: what an
/// element found on its way up to its canvas holds only while the stamp stays.
std::uint64_t LayoutStructureStamp();
void NoteLayoutStructureChanged();

}  // namespace engine
