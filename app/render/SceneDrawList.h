// SceneDrawList: what the scene renderer draws in a frame — the renderers to draw, solid and
// see-through apart, and the effects with particles in the air — read from the engine's lists.
#pragma once

#include <vector>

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
    /// Materials with alpha below 1, drawn after the opaque ones.
    const std::vector<const engine::Renderer*>& transparent() const { return transparent_; }
    const std::vector<const engine::ParticleSystem*>& effects() const { return effects_; }

private:
    // Reused each frame.
    std::vector<const engine::Renderer*> opaque_, transparent_;
    std::vector<const engine::ParticleSystem*> effects_;
};

}  // namespace app
