// SceneDrawList: what the scene renderer draws in a frame — the renderers to draw, solid and
// see-through apart, and the effects with particles in the air — read from the engine's lists.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Vector3.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace app {

class SceneDrawList {
public:
    /// Refills the lists from the current engine. Each keeps creation order.
    void Collect();

    /// Materials with full alpha.
    const std::vector<const engine::Renderer*>& opaque() const { return opaque_; }
    /// Orders the see-through renderers farthest from `camera` first (by their objects' positions),
    /// as they must be drawn for each to blend over what is behind it; equals keep their order.
    void SortSeeThroughBackToFront(engine::Vector3 camera);

    /// Materials with alpha below 1, drawn after the opaque ones.
    const std::vector<const engine::Renderer*>& transparent() const { return transparent_; }
    const std::vector<const engine::ParticleSystem*>& effects() const { return effects_; }

private:
    // Reused each frame.
    std::vector<const engine::Renderer*> opaque_, transparent_;
    std::vector<const engine::ParticleSystem*> effects_;
    std::vector<std::pair<float, const engine::Renderer*>> byDistance_;
};

}  // namespace app
