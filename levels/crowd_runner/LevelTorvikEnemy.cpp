/*
 * Runs one enemy's charge: WakeUp picks a random target, and Update chases it until contact, when
 * both are taken out of play. WakeUp also serves as the retargeting step whenever the target has
 * left the crowd.
 */
#include "levels/crowd_runner/LevelTorvikEnemy.h"

#include "levels/crowd_runner/LevelTorvikController.h"
#include "levels/crowd_runner/LevelTorvikEffectManager.h"
#include "levels/crowd_runner/LevelTorvikPlayer.h"
#include "levels/crowd_runner/LevelTorvikPlayerPool.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using LevelTorvik::Scripts::LevelTorvikController;
using LevelTorvik::Scripts::LevelTorvikPlayerPool;

void LevelTorvikEnemy::Start() { mAnimator = GetComponentInChildren<engine::Animator>(); }

void LevelTorvikEnemy::WakeUp() {
    mIsWake = true;
    if (mAnimator) mAnimator->SetBool("Run", true);
    auto* controller = LevelTorvikController::Instance();
    if (!controller) return;
    auto& crowd = controller->playerList;
    if (crowd.empty()) {
        // Clearing the flag keeps Update from calling WakeUp again every frame once nobody is left
        // to chase.
        mIsWake = false;
        Stop();
        controller->GameFailed();
        return;
    }
    mTargetPlayer = crowd[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(crowd.size())))];
}

void LevelTorvikEnemy::Stop() {
    if (mAnimator) mAnimator->SetBool("Run", false);
}

void LevelTorvikEnemy::Dead() {
    auto* effects = LevelTorvikEffectManager::Instance();
    if (effects && effectPos) effects->PlayEffect(EffectType::RedEffect, effectPos->transform().position());
}

// A killed member is pooled, not destroyed, so a target that still exists may be out of play; only
// the controller's list tells. This matters when two enemies chase the same member and the other
// gets there first.
bool LevelTorvikEnemy::TargetInCrowd() const {
    auto* controller = LevelTorvikController::Instance();
    if (!controller || !mTargetPlayer) return false;
    for (const auto& member : controller->playerList)
        if (member.get() == mTargetPlayer.get()) return true;
    return false;
}

void LevelTorvikEnemy::Update() {
    if (!mIsWake) return;
    if (!TargetInCrowd()) {
        WakeUp();
        return;
    }
    LevelTorvikPlayer* target = mTargetPlayer.get();
    const engine::Vector3 toTarget = target->transform().position() - transform().position();
    const engine::Vector3 d = toTarget.normalized();
    transform().set_rotation(engine::Quaternion::LookRotation(d));
    const float dt = engine::Time::deltaTime();
    // The gain survives a change of target: after one second of chasing the speed is 8 + 5 = 13,
    // and the next target is charged at that speed.
    mMoveSpeed += dt * kAcceleration;
    transform().set_position(transform().position() + d * mMoveSpeed * dt);
    if (engine::Vector3::Distance(transform().position(), target->transform().position()) >= kContactDistance) return;

    // The member's effect plays before it is pooled, while it still stands at the point of
    // contact.
    target->Dead();
    Dead();
    // Not null here, since TargetInCrowd has just found the target through the same controller.
    auto* controller = LevelTorvikController::Instance();
    auto& crowd = controller->playerList;
    for (auto it = crowd.begin(); it != crowd.end(); ++it)
        if (it->get() == target) {
            crowd.erase(it);
            break;
        }
    if (auto* pool = LevelTorvikPlayerPool::Instance()) pool->RecoveryInstance(target);
    // Comes last because this component goes with its object, so no member may be touched
    // afterwards.
    engine::DestroyImmediate(&gameObject());
}
