// UIRegistry: the engine's awake canvases, in the order they woke; what the pointer service and the
// front end walk instead of searching the scene.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Canvas;

class UIRegistry : public EngineSystem {
public:
    /// The current engine's registry, created on first use.
    static UIRegistry& Current();

    // Components register themselves when they wake and leave when destroyed.
    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) {
        auto it = std::find(canvases_.begin(), canvases_.end(), &canvas);
        if (it != canvases_.end()) canvases_.erase(it);
    }

    /// Root canvases (those with no canvas above them), by sortingOrder, ties in the order
    /// they woke; enabled or not. Rebuilt on each call into a buffer kept between calls.
    const std::vector<Canvas*>& canvasesInDrawOrder();

private:
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> drawOrder_;
};

}  // namespace engine
