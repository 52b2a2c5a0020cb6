// UI: the face of the UI layer for hosts, scripts and bots: what to draw, what is under the
// pointer, and clicking a button by its object path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

namespace engine {

class Button;
class GameObject;
class Graphic;

namespace UI {

/// One graphic to draw, in draw order: later items cover earlier ones.
struct DrawItem {
    const Graphic* graphic;
    /// Pixels, y up from the bottom.
    Rect screenRect;
    /// Screen pixels per UI unit here (a Text's glyph height is fontSize * pixelsPerUnit).
    float pixelsPerUnit;
    /// What the canvas groups above it multiply the graphic's alpha by.
    float alpha = 1;
    /// The button the graphic belongs to (on its object or above it), or nullptr; with the
    /// button's rectangle, so a pressed button's face and caption shrink about one centre.
    const Button* button = nullptr;
    Rect buttonRect;
    /// The graphic is the button's own face (on the button's object), not its caption.
    bool buttonFace = false;
};

/// Fills `out` (cleared first) with every active, enabled graphic of every active, enabled root
/// canvas: canvases by sortingOrder, then the hierarchy depth first, parents before children
/// and siblings in order.
void CollectDrawList(std::vector<DrawItem>& out);

/// The object a press at this screen point would go to (see PointerService), or nullptr when no
/// UI element there catches the pointer.
GameObject* PointerTargetAt(Vector2 screenPx);

/// Clicks the button at an object path from a root object ("Canvas/page/next") the way a finger
/// on the centre of its rectangle would: true when the path names a button that is interactable,
/// active and enabled, and is the top-most target at that point; false, with nothing done, when
/// not found or not clickable.
bool ClickButton(std::string_view path);

/// The object paths of every button ClickButton would click now, in draw order.
std::vector<std::string> ClickableButtonPaths();

}  // namespace UI
}  // namespace engine
