// FadesAtResult: a part of the play's heads-up display (a gauge, a hint) that fades away once the
// level shows its win or lose page, so that nothing of the play stays up beside the result.
//
// It fades its own CanvasGroup and leaves the object active: the level's components on it run on.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace scenes {

class FadesAtResult : public engine::Component {
public:
    static constexpr float kFadeSec = 0.3f;

    engine::Ref<engine::CanvasGroup> group;  // on the same object

    void LateUpdate() override;
};

/// Makes `hud` fade away at the level's result (a CanvasGroup and a FadesAtResult on it).
FadesAtResult* AddFadesAtResult(engine::GameObject& hud);

}  // namespace scenes
