/*
 * Update watches the body's downward speed, and the first time it passes the limit it plays the
 * fall, reports the team's name to TeamMgr two levels up and moves the contestant out of the team.
 * The landing trigger later stops the body for good. The speed only builds once the body is
 * dynamic, which Footing arranges.
 */
#include "levels/tug_of_war/Prisoner.h"

#include "levels/tug_of_war/TeamMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace TugOfWar {

void Prisoner::Start() {
    mAnim = GetComponent<engine::Animator>();
    mRigid = GetComponent<engine::Rigidbody>();
}

void Prisoner::Update() {
    if (mHasFalled || !mRigid || !(mRigid->velocity().y < -kFallingSpeed)) return;
    // Set before the parent checks, so a fall is handled once even when no match is found.
    mHasFalled = true;
    if (mAnim) mAnim->SetTrigger("Fall");
    engine::Transform* team = transform().parent();
    engine::Transform* match = team ? team->parent() : nullptr;
    if (!match) return;
    if (auto* mgr = match->gameObject().GetComponent<TeamMgr>()) mgr->Sign(team->gameObject().name);
    // Off its team, so that it no longer slides with it.
    transform().SetParent(match, true);
}

void Prisoner::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != "wall00" || !mRigid) return;
    mRigid->set_velocity(engine::Vector3::zero());
    mRigid->useGravity = false;
    mRigid->constraints = engine::RigidbodyConstraints::FreezeAll;
    if (mAnim) mAnim->SetTrigger("FallDown");
}

void Prisoner::FallOffTheBridge() { StartCoroutine(FallOff()); }

engine::Routine Prisoner::FallOff() {
    const engine::Quaternion lying = engine::Quaternion::Euler(-90, 0, 0);
    float elapsed = 0;
    while (elapsed < kFallOffSec) {
        elapsed += engine::Time::deltaTime();
        // Each frame covers a tenth of what remains: 10 % after one frame, 19 % after two.
        transform().set_rotation(engine::Quaternion::Lerp(transform().rotation(), lying, 0.1f));
        co_await engine::NextFrame();
    }
}

}  // namespace TugOfWar
