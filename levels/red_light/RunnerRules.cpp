/*
 * Holds the parts of the runner rules that need no runner type: they work on the transform,
 * animator and panel handed in. RunnerSteps calls them with its runner's fields and keeps the run,
 * dead and win flags itself, so these functions only read such flags as arguments.
 */
#include "levels/red_light/RunnerRules.h"

#include "flow/MainPanel.h"
#include "flow/PageShow.h"
#include "levels/red_light/GhostConrtoller.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace RunnerRules {

bool InStateTagged(const engine::Animator* anima, std::string_view tag) {
    return anima && anima->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

void Run(engine::Transform& body, engine::Animator* anima, float speedPerSec, float dtSec, int runState) {
    // The field lies along the world forward axis, whatever way the runner faces.
    body.Translate(engine::Vector3::forward() * speedPerSec * dtSec, engine::Space::World);
    if (!anima) return;
    anima->SetInteger("setRun", runState);
    anima->SetBool("isRun", true);
}

void StopRunning(engine::Animator* anima) {
    if (anima) anima->SetBool("isRun", false);
}

void Drift(engine::Transform& body, float dtSec) {
    // At 0.3 units per second a 0.02 s step moves the runner 0.006 units.
    body.Translate(engine::Vector3::forward() * kStopDriftSpeed * dtSec, engine::Space::World);
}

bool IsCaught(const GhostConrtoller* ghost, bool isWin, bool isDead, const engine::Animator* anima) {
    if (isWin || !ghost || !ghost->IsWatch()) return false;
    // A runner without an animator never reads as standing, so it is caught as soon as the doll
    // watches.
    return !InStateTagged(anima, "Stand") && !isDead;
}

void Die(engine::Animator* anima, int deadState, bool isPlayer, MainPanel* panel, engine::Animator* soldiers1,
         engine::Animator* soldiers2) {
    if (anima) {
        anima->SetInteger("setDead", deadState);
        anima->SetBool("isDead", true);
    }
    // The lose page belongs to the player's runner, but the soldiers below fire for any runner
    // that dies.
    if (isPlayer && panel && !ShownSelf(panel->_lose)) SetShown(panel->_lose, true);
    if (soldiers1) soldiers1->SetTrigger("Shoot");
    if (soldiers2) soldiers2->SetTrigger("Shoot");
}

bool LevelLost(const MainPanel* panel) { return panel && Showing(panel->_lose); }

void ShowWin(bool isPlayer, MainPanel* panel) {
    if (isPlayer && panel && !LevelLost(panel)) SetShown(panel->_win, true);
}

bool IsFinishZone(const engine::Collider& other) { return other.gameObject().CompareTag("End"); }

}  // namespace RunnerRules
