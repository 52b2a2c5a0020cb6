#include "levels/red_light/RunnerRules.h"

#include "flow/MainPanel.h"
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
    body.Translate(engine::Vector3::forward() * kStopDriftSpeed * dtSec, engine::Space::World);
}

bool IsCaught(const GhostConrtoller* ghost, bool isWin, bool isDead, const engine::Animator* anima) {
    if (isWin || !ghost || !ghost->IsWatch()) return false;
    return !InStateTagged(anima, "Stand") && !isDead;
}

void Die(engine::Animator* anima, int deadState, bool isPlayer, MainPanel* panel, engine::Animator* soldiers1,
         engine::Animator* soldiers2) {
    if (anima) {
        anima->SetInteger("setDead", deadState);
        anima->SetBool("isDead", true);
    }
    if (isPlayer && panel && panel->_lose && !panel->_lose->activeSelf()) panel->_lose->SetActive(true);
    if (soldiers1) soldiers1->SetTrigger("Shoot");
    if (soldiers2) soldiers2->SetTrigger("Shoot");
}

void ShowWin(bool isPlayer, MainPanel* panel) {
    if (isPlayer && panel && panel->_win) panel->_win->SetActive(true);
}

bool IsFinishZone(const engine::Collider& other) { return other.gameObject().CompareTag("End"); }

}  // namespace RunnerRules
