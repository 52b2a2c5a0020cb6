// RunnerRules: the moving, stopping, catching and finishing rules that every red-light runner shares.
//
// PlayerControl and HumanController carry the same fields under the same names; RunnerSteps<R>
// is the one implementation of the steps they have in common, befriended by both.
#pragma once

#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

class GhostConrtoller;
class MainPanel;

namespace engine {
class Collider;
}

namespace RunnerRules {

/// Drift while slowing down after a run, world units per second.
inline constexpr float kStopDriftSpeed = 0.3f;
/// Number of running and of death animation variants in a contestant's controller.
inline constexpr int kRunVariants = 6;
inline constexpr int kDeadVariants = 7;

/// Whether the current base-layer state of `anima` carries `tag` (false without an animator).
bool InStateTagged(const engine::Animator* anima, std::string_view tag);

/// One running step: forward along the world axis at `speedPerSec` for `dtSec`, with the run animation.
void Run(engine::Transform& body, engine::Animator* anima, float speedPerSec, float dtSec, int runState);

/// The release of a run: the animation slows down to a stand.
void StopRunning(engine::Animator* anima);

/// The slow-down drift after a run, while the animation is in its "Stop" state.
void Drift(engine::Transform& body, float dtSec);

/// The doll has finished turning to watch and the runner, not yet safe in the finish zone and not
/// yet dead, is not standing still.
bool IsCaught(const GhostConrtoller* ghost, bool isWin, bool isDead, const engine::Animator* anima);

/// A caught runner dies: death animation, the lose page for the player's own runner (once), and
/// both soldiers fire.
void Die(engine::Animator* anima, int deadState, bool isPlayer, MainPanel* panel, engine::Animator* soldiers1,
         engine::Animator* soldiers2);

/// The level is lost while its lose page shows (the clock ran out): the player's runner runs no more.
bool LevelLost(const MainPanel* panel);

/// The win page, for the player's own runner, unless the level is already lost.
void ShowWin(bool isPlayer, MainPanel* panel);

/// Whether `other` is the finish zone.
bool IsFinishZone(const engine::Collider& other);

/// The steps a runner component R shares with every other runner.
template <typename R>
struct RunnerSteps {
    /// The animator, the running speed and the two animation variants, drawn in this order.
    static void Initialized(R& r) {
        r._anima = r.template GetComponentInChildren<engine::Animator>();
        r._moveSpeed = engine::Random::Range(r._minSpeed, r._maxSpeed);
        r._runState = engine::Random::Range(0, kRunVariants);
        r._deadState = engine::Random::Range(0, kDeadVariants);
    }

    static void Move(R& r) {
        Run(r.transform(), r._anima.get(), r._moveSpeed, engine::Time::deltaTime(), r._runState);
        r._isRun = true;
    }

    static void Stop(R& r) {
        StopRunning(r._anima.get());
        r._isRun = false;
    }

    static void ReduceMove(R& r) { Drift(r.transform(), engine::Time::deltaTime()); }

    static void CheckDead(R& r) {
        if (!IsCaught(r.ghost.get(), r._isWin, r._isDead, r._anima.get())) return;
        r._isDead = true;
        Die(r._anima.get(), r._deadState, r._isPlayer, r.panel.get(), r.soldiers1.get(), r.soldiers2.get());
    }

    /// The player's own runner once its level is lost: it stands where it stopped. No slow-down
    /// drift, and the finish zone neither carries it on nor plays its win.
    static bool Halted(const R& r) { return r._isPlayer && LevelLost(r.panel.get()); }

    /// The slow-down drift, while the animation is in its "Stop" state and the runner is not halted.
    static void DriftWhileStopping(R& r) {
        if (InStateTagged(r._anima.get(), "Stop") && !Halted(r)) r.ReduceMove();
    }

    /// Entering the finish zone: safe from here on; the win page for the player's own runner.
    static void EnterFinish(R& r, const engine::Collider& other) {
        if (!IsFinishZone(other) || Halted(r)) return;
        r._isWin = true;
        ShowWin(r._isPlayer, r.panel.get());
    }

    /// Inside the finish zone the runner keeps running without a touch.
    static void StayInFinish(R& r, const engine::Collider& other) {
        if (IsFinishZone(other) && !Halted(r)) Move(r);
    }

    /// Leaving the finish zone: the win animation, and no more hold-to-run.
    static void LeaveFinish(R& r, const engine::Collider& other) {
        if (!IsFinishZone(other) || Halted(r)) return;
        if (r._anima) r._anima->SetBool("isWin", true);
        r._canMove = false;
    }
};

}  // namespace RunnerRules
