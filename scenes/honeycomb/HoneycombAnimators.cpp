/*
 * Builds the one-state animator controller behind the needle's shaking.
 */
#include "scenes/honeycomb/HoneycombAnimators.h"

namespace scenes::honeycomb {

std::shared_ptr<engine::AnimatorController> MakeNeedleController() {
    auto c = std::make_shared<engine::AnimatorController>("needle");
    // CandyShake reads this parameter by name, so rename both together.
    c->AddParameter("ShakeSpeed", engine::AnimatorParameterType::Float, 1);
    c->AddState({"Shake", "Shake", kShakeLoopSec, true, 1, "ShakeSpeed"});
    return c;
}

}  // namespace scenes::honeycomb
