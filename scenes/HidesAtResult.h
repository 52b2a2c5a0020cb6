// HidesAtResult: a piece of the play's 3D scene (the player's table buttons) that goes from view
// once the level shows its win or lose page: nothing left to press beside the result.
//
// It only stops drawing it: colliders and the level's components on it go on as before.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace scenes {

class HidesAtResult : public engine::Component {
public:
    void LateUpdate() override;

private:
    bool hidden_ = false;
};

/// Turns the drawing of `piece` and everything under it on or off (its renderers only).
void SetDrawing(engine::GameObject& piece, bool drawn);

/// Makes `piece` and everything under it stop drawing at the level's result.
HidesAtResult* AddHidesAtResult(engine::GameObject& piece);

}  // namespace scenes
