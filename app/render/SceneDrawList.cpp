#include "app/render/SceneDrawList.h"

#include "platform/fx/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace app {

void SceneDrawList::Collect() {
    opaque_.clear();
    transparent_.clear();
    effects_.clear();
    engine::Renderer::All().ForEach([this](const engine::Renderer& renderer) {
        (renderer.material().color.a < 1 ? transparent_ : opaque_).push_back(&renderer);
    });
    engine::ParticleSystem::All().ForEach([this](const engine::ParticleSystem& effect) {
        if (effect.isAlive()) effects_.push_back(&effect);
    });
}

}  // namespace app
