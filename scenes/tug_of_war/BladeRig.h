// BladeRig: the look of the blade and of the rig it drops in: a wide steel blade with a ground
// edge under a heavy bolted head, riding in two guide rails that stand in the drop, a header over
// them with pulleys, and the ropes that pay out as the blade falls.
//
// Only the look: the blade's motion is its own object's (its body, or whatever moves it); the look
// follows that object every frame, so the motion can change without touching the rig.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace scenes::tug_of_war {

struct BladeRigSize {
    float bladeWidth;   // across x, of the moving object
    float bladeHeight;  // of the moving object, whose origin is its centre
    engine::Vector3 bladeAt;  // where the blade hangs before it drops (world)
    float railsFromY;   // the rails' foot: the drop's floor
    float headerY;      // the top of the rails
};

/// Builds the rails, the header, the ropes and the blade's look under `rig`, and hides the moving
/// object's own mesh: from then on `blade` is seen through its look.
void BuildBladeRig(engine::Transform* rig, engine::GameObject& blade, const BladeRigSize& size);

}  // namespace scenes::tug_of_war
