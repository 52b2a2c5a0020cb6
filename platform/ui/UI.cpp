/*
 * Drawing, hit testing and clicking by path share one depth-first walk over the canvases, which
 * hands layout and alpha down from parent to child. Because the order is the same for all of them,
 * the element drawn last at a point is also the one that takes the pointer. ClickButton and
 * ClickableButtonPaths run their candidates through PointerTargetAt, so a covered button is
 * refused just as it would be for a finger.
 */
#include "platform/ui/UI.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRegistry.h"

namespace engine::UI {

namespace {

/// The alpha of the element's own canvas group, or 1.
float OwnGroupAlpha(const GameObject& object) {
    // A disabled group leaves the alpha of everything below it unchanged.
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group && group->isActiveAndEnabled() ? group->alpha : 1;
}

/// What a walk works out for each element besides its layout.
enum class Alpha { Skipped, Multiplied };

// Each child's layout comes from the one just computed for its parent, so no element has to climb
// back to its canvas. Alphas multiply on the way down: a group at 0.5 holding one at 0.4 gives
// 0.2. `canvas` stays the root canvas even below a nested one. The children are read live, so a
// visitor that adds or removes objects can make the walk miss or repeat some.
template <Alpha alphaWanted, typename Visit>
void WalkElement(GameObject& object, const UILayout& layout, Canvas& canvas, float parentAlpha, Visit& visit) {
    // Only drawing reads the alpha: the pointer's walks leave each element's groups unasked.
    const float alpha = alphaWanted == Alpha::Multiplied ? parentAlpha * OwnGroupAlpha(object) : 1.0f;
    visit(object, layout, canvas, alpha);
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        // Skipping a child skips its whole subtree.
        if (!child.activeInHierarchy() || child.destroyPending()) continue;
        WalkElement<alphaWanted>(child, ChildLayout(layout, child), canvas, alpha, visit);
    }
}

/// Visits every element of the active, enabled root canvases in draw order.
template <Alpha alphaWanted, typename Visit>
void ForEachElement(Visit&& visit) {
    for (Canvas* canvas : UIRegistry::Current().canvasesInDrawOrder()) {
        if (!canvas->isActiveAndEnabled() || canvas->gameObject().destroyPending()) continue;
        WalkElement<alphaWanted>(canvas->gameObject(), CanvasLayout(*canvas), *canvas, 1.0f, visit);
    }
}

// Colour and group alpha play no part, so a fully faded graphic still catches the pointer.
bool CatchesPointer(const GameObject& object) {
    for (auto& c : object.components())
        if (const Graphic* g = ComponentCast<Graphic>(c.get()); g && g->raycastTarget && g->isActiveAndEnabled())
            return true;
    return false;
}

/// The nearest active, enabled Button at or above `hit`, up to its canvas; else `hit`.
GameObject* PressTargetFor(GameObject& hit, const Canvas& canvas) {
    for (GameObject* g = &hit;;) {
        // A disabled Button does not end the climb; an enabled one further up can still take the
        // press.
        if (const Button* b = g->GetComponent<Button>(); b && b->isActiveAndEnabled()) return g;
        const Transform* parent = g->transform().parent();
        // This test follows the Button test, so a Button on the canvas object itself is still
        // found.
        if (g == &canvas.gameObject() || !parent) return &hit;
        g = &parent->gameObject();
    }
}

// Splits "Canvas/page/next" into the root name "Canvas" and the rest "page/next"; without a slash
// the root itself is meant. Several roots may share a name: the first match that is active in the
// hierarchy wins, and the first inactive one is returned only when there is no active match.
GameObject* FindByPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* inactiveMatch = nullptr;
    for (auto& object : Engine::Current().objects()) {
        if (object->transform().parent() || object->destroyPending() || object->name != rootName) continue;
        Transform* found = rest.empty() ? &object->transform() : object->transform().Find(rest);
        if (!found) continue;
        if (found->gameObject().activeInHierarchy()) return &found->gameObject();
        if (!inactiveMatch) inactiveMatch = &found->gameObject();
    }
    return inactiveMatch;
}

}  // namespace

void CollectDrawList(std::vector<DrawItem>& out) {
    out.clear();
    ForEachElement<Alpha::Multiplied>([&](GameObject& object, const UILayout& layout, Canvas& canvas, float alpha) {
        const Button* button = nullptr;
        Rect buttonRect;
        // PressTargetFor returns the object itself both when it holds the button and when it found
        // none; asking for a Button tells the two apart. An object's own disabled Button therefore
        // still counts when no enabled one lies above it.
        if (GameObject* target = PressTargetFor(object, canvas); target != &object || target->GetComponent<Button>()) {
            button = target->GetComponent<Button>();
            // Without a RectTransform on the button's object, buttonRect stays empty.
            if (auto* rect = target->GetComponent<RectTransform>()) buttonRect = rect->ScreenRect();
        }
        // An object with several graphics yields one item for each, in component order, all with
        // the same rectangle.
        for (auto& c : object.components())
            if (const Graphic* g = ComponentCast<Graphic>(c.get()); g && g->isActiveAndEnabled())
                out.push_back({g, layout.screenRect(), layout.space.scale.y, alpha, button, buttonRect,
                               button && &button->gameObject() == &object});
    });
}

GameObject* PointerTargetAt(Vector2 screenPx) {
    GameObject* hit = nullptr;
    Canvas* hitCanvas = nullptr;
    ForEachElement<Alpha::Skipped>([&](GameObject& object, const UILayout& layout, Canvas& canvas, float) {
        // Later in draw order means on top: the last element that catches the point wins.
        if (layout.screenRect().Contains(screenPx) && CatchesPointer(object)) {
            hit = &object;
            // Kept together with the hit, because the climb to a Button must stop at the canvas
            // the hit was found in.
            hitCanvas = &canvas;
        }
    });
    return hit ? PressTargetFor(*hit, *hitCanvas) : nullptr;
}

bool ClickButton(std::string_view path) {
    GameObject* object = FindByPath(path);
    if (!object) return false;
    const Button* button = object->GetComponent<Button>();
    if (!button || !button->IsInteractable()) return false;
    UILayout layout;
    if (!ResolveLayout(*object, layout)) return false;
    Vector2 centre = layout.screenRect().center();
    // FindByPath may return an inactive object; the walk never reaches one, so it is turned down
    // here. The button also needs a graphic that catches the pointer at this point, on its own
    // object or below it.
    if (PointerTargetAt(centre) != object) return false;
    PointerService::Ensure().Click(*object, centre);
    // Callbacks run by Click may destroy the object, so it is not read after the call.
    return true;
}

std::vector<std::string> ClickableButtonPaths() {
    std::vector<std::string> paths;
    ForEachElement<Alpha::Skipped>([&](GameObject& object, const UILayout& layout, Canvas&, float) {
        const Button* button = object.GetComponent<Button>();
        if (button && button->IsInteractable() && PointerTargetAt(layout.screenRect().center()) == &object)
            paths.push_back(object.transform().path());
    });
    return paths;
}

}  // namespace engine::UI
