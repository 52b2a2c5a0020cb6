/*
 * Stamps the time of each scene load; Draw turns the time since into a black fill's opacity.
 */
#include "app/frontend/SceneFade.h"

#include "app/session/ReferenceView.h"
#include "platform/core/Engine.h"

namespace app {

void SceneFade::Attach() {
    engine::Engine::Current().observers().sceneLoaded.push_back([this](int) { loadedAt_ = Clock::now(); });
}

void SceneFade::Draw(UiRenderer& ui) const {
    // 100 ms after a load, shown is 0.4 and the alpha 0.6.
    const float shown = std::chrono::duration<float>(Clock::now() - loadedAt_) / kFade;
    if (shown >= 1) return;
    ui.Fill({0, 0, static_cast<float>(kReferenceWidth), static_cast<float>(kReferenceHeight)}, {0, 0, 0, 1 - shown});
}

}  // namespace app
