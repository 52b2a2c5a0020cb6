/*
 * Builds two state machines in code: a two-way switch between standing and running, and a one-way
 * fight that ends in a fall or a dance. States and transitions refer to parameters and to one
 * another by name, so a renamed string must change everywhere it is used.
 */
#include "scenes/crowd_runner/CrowdRunnerAnimators.h"

namespace scenes::crowd_runner {

using engine::AnimatorController;
using engine::AnimatorParameterType;
namespace When = engine::When;

std::shared_ptr<AnimatorController> MakeRunnerController(const char* name) {
    auto c = std::make_shared<AnimatorController>(name);
    c->AddParameter("Run", AnimatorParameterType::Bool);
    c->AddState({"Idle", "Idle", 1.0f, true});
    c->AddState({"Run", "Run", 0.5f, true});
    c->AddTransition("Idle", "Run", {When::True("Run")});
    c->AddTransition("Run", "Idle", {When::False("Run")});
    return c;
}

// Attack has no way back to Idle, so clearing "Awake" does not stop the blows; only "Dead" or
// "Dance" ends them.
std::shared_ptr<AnimatorController> MakeGiantController(const char* name, float attackSpeed) {
    auto c = std::make_shared<AnimatorController>(name);
    c->AddParameter("Awake", AnimatorParameterType::Bool);
    c->AddParameter("AttackSpeed", AnimatorParameterType::Float, attackSpeed);
    c->AddParameter("Dead", AnimatorParameterType::Bool);
    c->AddParameter("Dance", AnimatorParameterType::Bool);
    c->AddState({"Idle", "Idle", 1.0f, true});
    c->AddState({"Attack", "Attack", kGiantAttackSec, true, 1, "AttackSpeed"});
    c->AddState({"Dead", "Dead", 1.0f, false});
    c->AddState({"Dance", "Dance", 1.0f, true});
    c->AddTransition("Idle", "Attack", {When::True("Awake")});
    // The fight ends for both at once: the loser falls, the winner dances; neither strikes again.
    c->AddAnyStateTransition("Dead", {When::True("Dead")});
    c->AddAnyStateTransition("Dance", {When::True("Dance")});
    // The point is a fraction of the cycle: the blow lands 0.6 s in at rate 1, and 0.3 s in at
    // rate 2.
    c->AddEvent("Attack", kGiantBlowAt, "HitBody");
    return c;
}

}  // namespace scenes::crowd_runner
