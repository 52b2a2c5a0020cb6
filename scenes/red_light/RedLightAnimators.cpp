/*
 * Builds the two state machines as data: parameters first, then states with their tag, length and
 * looping, then the transitions between them. The runner's machine is steered by flags and variant
 * numbers that stay set, the soldier's by a trigger.
 */
#include "scenes/red_light/RedLightAnimators.h"

#include <string>

#include "levels/red_light/RunnerRules.h"

namespace scenes::red_light {

using engine::AnimatorController;
using engine::AnimatorParameterType;
namespace When = engine::When;

std::shared_ptr<AnimatorController> MakeRunnerController() {
    auto c = std::make_shared<AnimatorController>("runner");
    c->AddParameter("setRun", AnimatorParameterType::Int);
    c->AddParameter("isRun", AnimatorParameterType::Bool);
    c->AddParameter("setDead", AnimatorParameterType::Int);
    c->AddParameter("isDead", AnimatorParameterType::Bool);
    c->AddParameter("isWin", AnimatorParameterType::Bool);

    c->AddState({"Idle", "Stand", 1.0f, true});
    // Each variant's cycle is 0.05 s longer than the one before: Run0 takes 0.6 s, Run5 0.85 s.
    for (int k = 0; k < RunnerRules::kRunVariants; ++k)
        c->AddState({"Run" + std::to_string(k), "Run", 0.6f + 0.05f * k, true});
    c->AddState({"Stop", "Stop", kStopSec, false});
    for (int k = 0; k < RunnerRules::kDeadVariants; ++k)
        c->AddState({"Dead" + std::to_string(k), "Dead", 1.0f, false});
    c->AddState({"Win", "Win", 0.8f, true});

    // Death first: it ends everything else and is never left.
    for (int k = 0; k < RunnerRules::kDeadVariants; ++k)
        c->AddAnyStateTransition("Dead" + std::to_string(k), {When::True("isDead"), When::Equals("setDead", k)});
    // The test on "isDead" keeps a contestant with both flags set from leaving its death for the
    // win.
    c->AddAnyStateTransition("Win", {When::True("isWin"), When::False("isDead")});

    for (int k = 0; k < RunnerRules::kRunVariants; ++k) {
        std::string run = "Run" + std::to_string(k);
        c->AddTransition("Idle", run, {When::True("isRun"), When::Equals("setRun", k)});
        // A new run may cut the slowdown short, without passing through Idle.
        c->AddTransition("Stop", run, {When::True("isRun"), When::Equals("setRun", k)});
        c->AddTransition(run, "Stop", {When::False("isRun")});
    }
    // No condition: Stop gives way to Idle once its whole length has played.
    c->AddTransition("Stop", "Idle", {}, true, 1.0f);
    return c;
}

std::shared_ptr<AnimatorController> MakeSoldierController() {
    auto c = std::make_shared<AnimatorController>("soldier");
    c->AddParameter("Shoot", AnimatorParameterType::Trigger);
    c->AddState({"Idle", "Stand", 1.0f, true});
    c->AddState({"Shoot", "Shoot", kShootSec, false});
    // The last argument lets Shoot enter itself, so a trigger during a shot starts it again.
    c->AddAnyStateTransition("Shoot", {When::Trigger("Shoot")}, true);
    c->AddTransition("Shoot", "Idle", {}, true, 1.0f);
    // MuzzleFlash binds its callback to this event by name, so both must spell it alike.
    c->AddEvent("Shoot", 0.0f, "Fire");
    return c;
}

}  // namespace scenes::red_light
