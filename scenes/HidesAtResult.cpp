#include "scenes/HidesAtResult.h"

#include "flow/LevelOutcome.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

namespace scenes {

namespace {

void StopDrawing(engine::GameObject& object) {
    for (auto& c : object.components())
        if (auto* renderer = dynamic_cast<engine::Renderer*>(c.get())) renderer->set_enabled(false);
    for (engine::Transform* child : object.transform().children()) StopDrawing(child->gameObject());
}

}  // namespace

void HidesAtResult::LateUpdate() {
    if (hidden_ || CurrentLevelOutcome() == LevelOutcome::None) return;
    hidden_ = true;
    StopDrawing(gameObject());
}

HidesAtResult* AddHidesAtResult(engine::GameObject& piece) { return piece.AddComponent<HidesAtResult>(); }

}  // namespace scenes
