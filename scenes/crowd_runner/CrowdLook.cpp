/*
 * Gives a runner a rig whose work is put off into two callbacks. One builds and binds the figure
 * at the first pose. The other picks a clip for each pose: idle while the animator is outside
 * "Run", otherwise the run or the fight clip, depending on the crowd's controller or the enemy's
 * own component. Each callback tests what it looks up before using it.
 */
#include "scenes/crowd_runner/CrowdLook.h"

#include "levels/crowd_runner/LevelTorvikController.h"
#include "levels/crowd_runner/LevelTorvikEnemy.h"
#include "scenes/HumanClips.h"

namespace scenes::crowd_runner {

using LevelTorvik::Scripts::LevelTorvikController;

engine::PoseRig* RigCrowdRunner(engine::GameObject* runner, const FigureLook& look, bool enemy) {
    // Each runner built takes the next stride phase, so that the same build looks the same.
    static unsigned built = 0;
    // 27 steps of 0.37 come to 9.99, almost whole cycles, so the wrap from 9.62 back to 0 leaves
    // neighbours about as far out of step as before.
    const float phase = 0.37f * static_cast<float>(built++ % 27);
    auto* rig = runner->AddComponent<engine::PoseRig>();
    const auto clips = HumanClips();
    rig->library = clips;
    rig->buildOnFirstPose = [look, owner = engine::Ref<engine::GameObject>(runner)](engine::PoseRig& self) {
        if (!owner) return;
        const HumanFigure figure = BuildHumanFigure(&owner->transform(), look);
        figure.body->transform().set_localScale(engine::Vector3::one() * kRunnerFigureScale);
        BindHumanFigure(self, figure);
    };
    const engine::PoseClip* idle = clips->Find("Idle");
    const engine::PoseClip* run = clips->Find("Run1");
    const engine::PoseClip* fight = clips->Find("Fight");
    // The enemy's own component is added after its figure: looked for when first needed.
    rig->choose = [clips, idle, run, fight, phase, enemy, owner = engine::Ref<engine::GameObject>(runner),
                   foe = engine::Ref<LevelTorvikEnemy>()](const engine::AnimatorStateInfo& state) mutable {
        const float t = state.normalizedTime + phase;
        if (!state.IsTag("Run")) return engine::PoseChoice{idle, t};
        const LevelTorvikController* crowd = LevelTorvikController::Instance();
        if (enemy && !foe && owner) foe = owner->GetComponent<LevelTorvikEnemy>();
        const bool brawling = enemy ? foe && foe->IsWake() : crowd && crowd->IsFighting();
        return engine::PoseChoice{brawling ? fight : run, t};
    };
    return rig;
}

}  // namespace scenes::crowd_runner
