/*
 * Sorts out the root canvases from the registered ones on each call, so a changed sortingOrder or
 * parent counts from the next call.
 */
#include "platform/ui/UIRegistry.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace engine {

UIRegistry& UIRegistry::Current() { return Engine::Current().GetSystem<UIRegistry>(); }

// Starts at the parent, so the canvas does not find itself.
static bool HasCanvasAbove(const Canvas& canvas) {
    for (Transform* t = canvas.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

const std::vector<Canvas*>& UIRegistry::canvasesInDrawOrder() {
    drawOrder_.clear();
    for (Canvas* canvas : canvases_) {
        if (HasCanvasAbove(*canvas)) continue;
        // Insertion keeps equal orders in wake order; there are only a few canvases.
        auto at = drawOrder_.end();
        while (at != drawOrder_.begin() && (*(at - 1))->sortingOrder > canvas->sortingOrder) --at;
        // With orders 0 and 2 placed, a 1 goes between them, and a second 2 goes after the first.
        drawOrder_.insert(at, canvas);
    }
    return drawOrder_;
}

}  // namespace engine
