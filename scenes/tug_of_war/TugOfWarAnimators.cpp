/*
 * Builds a new controller on each call, with one looping state and two that play once, entered by
 * triggers.
 */
#include "scenes/tug_of_war/TugOfWarAnimators.h"

namespace scenes::tug_of_war {

using engine::AnimatorController;
using engine::AnimatorParameterType;
namespace When = engine::When;

std::shared_ptr<AnimatorController> MakePullerController() {
    auto c = std::make_shared<AnimatorController>("puller");
    c->AddParameter("Fall", AnimatorParameterType::Trigger);
    c->AddParameter("FallDown", AnimatorParameterType::Trigger);

    c->AddState({"Pull", "Pull", kHeaveSec, true});
    c->AddState({"Fall", "Fall", 1.0f, false});
    // PullerPose doubles the normalized time, so the figure is flat after 0.2 s of these 0.4.
    c->AddState({"Down", "Down", 0.4f, false});

    c->AddAnyStateTransition("Down", {When::Trigger("FallDown")});
    c->AddAnyStateTransition("Fall", {When::Trigger("Fall")});
    return c;
}

}  // namespace scenes::tug_of_war
