/*
 * Plays the final fight through animation events: the attack cycle raises HitBody, which calls
 * BeHit on the opponent, which in turn has the controller refresh the bars and judge the result.
 */
#include "levels/crowd_runner/LevelTorvikGiant.h"

#include "levels/crowd_runner/LevelTorvikController.h"

void LevelTorvikGiant::Start() {
    mAnimator = GetComponent<engine::Animator>();
    if (mAnimator) mAnimator->BindEvent("HitBody", [this] { HitBody(); });
}

void LevelTorvikGiant::GiantAwake() {
    if (mAnimator) mAnimator->SetBool("Awake", true);
}

void LevelTorvikGiant::Attack(int clickTimes) {
    // Three taps in a period give 3 × 0.3 + 0.8 = 1.7.
    if (mAnimator) mAnimator->SetFloat("AttackSpeed", static_cast<float>(clickTimes) * kAttackSpeedPerTap + kBaseAttackSpeed);
}

void LevelTorvikGiant::HitBody() {
    if (againstGiant) againstGiant->BeHit();
}

void LevelTorvikGiant::BeHit() {
    if (mHitEffect) mHitEffect->Play();
    // From 1 hit point, about ten blows bring a giant down.
    mCurHP -= kBlowDamage;
    if (mCurHP <= 0) {
        if (mAnimator) mAnimator->SetBool("Dead", true);
        if (againstGiant) againstGiant->Dance();
    }
    if (auto* controller = LevelTorvik::Scripts::LevelTorvikController::Instance()) controller->RefreshHP();
}

void LevelTorvikGiant::Dance() {
    if (mAnimator) mAnimator->SetBool("Dance", true);
}
