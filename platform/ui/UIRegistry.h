// UIRegistry: the engine's awake canvases and cameras, in the order they woke; what the pointer
// service, Camera::main() and the front end walk instead of searching the scene.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Camera;
class Canvas;

class UIRegistry : public EngineSystem {
public:
    /// The current engine's registry, created on first use.
    static UIRegistry& Current();

    // Components register themselves when they wake and leave when destroyed.
    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { Erase(canvases_, &canvas); }
    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera) { Erase(cameras_, &camera); }

    /// Every awake camera, enabled or not.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    /// Root canvases (those with no canvas above them), by sortingOrder, ties in the order
    /// they woke; enabled or not. Rebuilt on each call into a buffer kept between calls.
    const std::vector<Canvas*>& canvasesInDrawOrder();

private:
    template <typename T>
    static void Erase(std::vector<T*>& list, T* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }

    std::vector<Canvas*> canvases_;
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> drawOrder_;
};

}  // namespace engine
