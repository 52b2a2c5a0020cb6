/*
 * Refills lists of borrowed pointers from the engine's registries, then reorders the see-through
 * ones for a camera. Collect must run before the sort, and again before the pointers are used once
 * renderers or effects have been destroyed.
 */
#include "app/render/SceneDrawList.h"

#include <algorithm>
#include <utility>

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

void SceneDrawList::SortSeeThroughBackToFront(engine::Vector3 camera) {
    byDistance_.clear();
    // Squared distances order the same as true ones, without the square roots: 3 and 5 compare as
    // 9 and 25.
    for (const engine::Renderer* renderer : transparent_)
        byDistance_.emplace_back((renderer->transform().position() - camera).sqrMagnitude(), renderer);
    std::stable_sort(byDistance_.begin(), byDistance_.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < byDistance_.size(); ++i) transparent_[i] = byDistance_[i].second;
}

}  // namespace app
