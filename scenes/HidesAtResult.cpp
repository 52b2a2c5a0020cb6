/*
 * Watches for the level's result in LateUpdate and, the first time there is one, switches off the
 * renderers of its whole object tree through the recursive SetDrawing.
 */
#include "scenes/HidesAtResult.h"

#include "flow/LevelOutcome.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

namespace scenes {

void SetDrawing(engine::GameObject& piece, bool drawn) {
    for (auto& c : piece.components())
        if (auto* renderer = dynamic_cast<engine::Renderer*>(c.get()); renderer && renderer->enabled() != drawn)
            renderer->set_enabled(drawn);
    for (engine::Transform* child : piece.transform().children()) SetDrawing(child->gameObject(), drawn);
}

void HidesAtResult::LateUpdate() {
    // Latched at the first result, so a renderer switched on again afterwards is left alone.
    if (hidden_ || CurrentLevelOutcome() == LevelOutcome::None) return;
    hidden_ = true;
    SetDrawing(gameObject(), false);
}

HidesAtResult* AddHidesAtResult(engine::GameObject& piece) { return piece.AddComponent<HidesAtResult>(); }

}  // namespace scenes
