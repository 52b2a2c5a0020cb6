/*
 * Gives the rig a callback that picks one clip and a time in it from the animator's state, the
 * prisoner's fall and the body's gravity.
 */
#include "scenes/tug_of_war/PullerLook.h"

#include <string>

#include "levels/tug_of_war/Prisoner.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace scenes::tug_of_war {

engine::PoseRig* RigPuller(engine::GameObject* contestant, const HumanFigure& figure, int lyingVariant) {
    engine::PoseRig* rig = RigHumanFigure(contestant, figure, PullerClips());
    const auto clips = PullerClips();
    const engine::PoseClip* pull = clips->Find("Pull");
    const engine::PoseClip* fall = clips->Find("Fall");
    const engine::PoseClip* down = clips->Find("Down" + std::to_string(lyingVariant));
    engine::Ref<TugOfWar::Prisoner> prisoner = contestant->GetComponent<TugOfWar::Prisoner>();
    engine::Ref<engine::Rigidbody> body = contestant->GetComponent<engine::Rigidbody>();
    // Capturing clips keeps the library alive, and with it the raw clip pointers, for as long as
    // the callback exists.
    rig->choose = [clips, pull, fall, down, prisoner, body](const engine::AnimatorStateInfo& state) {
        // Landed: frozen where it fell, its gravity off (a frozen animator is still in its old state).
        const bool fell = prisoner && prisoner->HasFalled();
        if (state.IsTag("Down")) return engine::PoseChoice{down, state.normalizedTime};
        // Has to precede the Fall test, which a landed contestant would also pass; time 1 is past
        // the last key at 0.5, so it skips the settling.
        if (fell && body && !body->useGravity) return engine::PoseChoice{down, 1};
        // Game time keeps the flailing going when a frozen animator's normalizedTime stands still.
        if (state.IsTag("Fall") || fell) return engine::PoseChoice{fall, 2 * engine::Time::time()};
        return engine::PoseChoice{pull, state.normalizedTime};
    };
    return rig;
}

}  // namespace scenes::tug_of_war
