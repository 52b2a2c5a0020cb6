/*
 * Lowers the group's opacity each frame once the level has an outcome, and does nothing before
 * that or after it reaches zero.
 */
#include "scenes/FadesAtResult.h"

#include <algorithm>

#include "flow/LevelOutcome.h"
#include "platform/core/Time.h"

namespace scenes {

void FadesAtResult::LateUpdate() {
    if (!group || group->alpha <= 0 || CurrentLevelOutcome() == LevelOutcome::None) return;
    // Unscaled time keeps the fade running when the time scale is zero.
    group->alpha = std::max(0.0f, group->alpha - engine::Time::unscaledDeltaTime() / kFadeSec);
    group->interactable = false;
}

FadesAtResult* AddFadesAtResult(engine::GameObject& hud) {
    auto* fades = hud.AddComponent<FadesAtResult>();
    fades->group = hud.AddComponent<engine::CanvasGroup>();
    return fades;
}

}  // namespace scenes
