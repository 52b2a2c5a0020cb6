/*
 * Picks the clip a giant shows, and the point in it, each time its pose rig asks. That is the clip
 * of its own animator state, unless both giants are attacking and the other's blow has just
 * landed. The flinch is worked out afresh from the two animators' times, so no state is kept for
 * it.
 */
#include "scenes/crowd_runner/GiantLook.h"

#include <cmath>

#include "levels/crowd_runner/LevelTorvikGiant.h"
#include "scenes/crowd_runner/CrowdRunnerAnimators.h"
#include "scenes/crowd_runner/GiantClips.h"

namespace scenes::crowd_runner {

namespace {

float Cycle(float normalizedTime) { return normalizedTime - std::floor(normalizedTime); }

/// True while this cycle's own punch is being thrown: no flinch then.
bool Punching(float cycle) { return cycle > 0.6f * kGiantBlowAt && cycle < kGiantBlowAt + 0.1f; }

}  // namespace

engine::PoseRig* RigGiant(engine::GameObject* giant, const HumanFigure& figure) {
    engine::PoseRig* rig = RigHumanFigure(giant, figure, GiantClips());
    rig->fadeSec = 0.08f;  // short, or the flinch would be faded away before it shows
    const auto clips = GiantClips();
    const engine::PoseClip* flinch = clips->Find("Flinch");
    engine::Ref<LevelTorvikGiant> self = giant->GetComponent<LevelTorvikGiant>();
    // Capturing clips keeps alive the library that flinch points into.
    rig->choose = [clips, flinch, self](const engine::AnimatorStateInfo& state) {
        engine::PoseChoice own{clips->Find(state), state.normalizedTime};
        if (!state.IsTag("Attack") || !self || !self->againstGiant) return own;
        const engine::Animator* other = self->againstGiant->GetComponent<engine::Animator>();
        if (!other) return own;
        const engine::AnimatorStateInfo blow = other->GetCurrentAnimatorStateInfo(0);
        // Negative until the blow lands in the other's current cycle.
        const float since = Cycle(blow.normalizedTime) - kGiantBlowAt;
        if (!blow.IsTag("Attack") || since < 0 || since >= kFlinchCycles || Punching(Cycle(state.normalizedTime)))
            return own;
        // Fits the whole flinch into the window: 0.15 cycles after the blow gives 0.5, the clip's
        // middle.
        return engine::PoseChoice{flinch, since / kFlinchCycles};
    };
    return rig;
}

}  // namespace scenes::crowd_runner
