#include "scenes/glass_bridge/GlassBridgeAnimators.h"

namespace scenes::glass_bridge {

using engine::AnimatorController;
using engine::AnimatorParameterType;
namespace When = engine::When;

std::shared_ptr<AnimatorController> MakeJumperController() {
    auto c = std::make_shared<AnimatorController>("jumper");
    c->AddParameter("isRun", AnimatorParameterType::Bool);
    c->AddParameter("isWin", AnimatorParameterType::Bool);
    c->AddParameter("Jump", AnimatorParameterType::Trigger);
    c->AddParameter("Die", AnimatorParameterType::Trigger);

    c->AddState({"Stand", "Stand", 1.0f, true});
    c->AddState({"Run", "Run", 0.6f, true});
    c->AddState({"Jump", "Jump", kJumpSec, false});
    c->AddState({"Die", "Die", 1.2f, false});
    c->AddState({"Win", "Win", 0.8f, true});

    // A fall ends everything else and is never left.
    c->AddAnyStateTransition("Die", {When::Trigger("Die")});
    c->AddTransition("Stand", "Jump", {When::Trigger("Jump")});
    // A jump asked for in the air starts over, so that no trigger is left waiting for the landing.
    c->AddTransition("Jump", "Jump", {When::Trigger("Jump")});
    c->AddTransition("Jump", "Stand", {}, true, 1.0f);
    c->AddTransition("Stand", "Win", {When::True("isWin")});
    c->AddTransition("Run", "Win", {When::True("isWin")});
    c->AddTransition("Stand", "Run", {When::True("isRun")});
    c->AddTransition("Run", "Stand", {When::False("isRun")});
    return c;
}

}  // namespace scenes::glass_bridge
