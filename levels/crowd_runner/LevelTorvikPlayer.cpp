/*
 * Switches one crowd member's run animation and plays its death effect; its movement comes from
 * the controller's anchor.
 */
#include "levels/crowd_runner/LevelTorvikPlayer.h"

#include "levels/crowd_runner/LevelTorvikController.h"
#include "levels/crowd_runner/LevelTorvikEffectManager.h"

void LevelTorvikPlayer::Awake() { mAnimator = GetComponentInChildren<engine::Animator>(); }

void LevelTorvikPlayer::OnEnable() {
    auto* controller = LevelTorvik::Scripts::LevelTorvikController::Instance();
    // Members enabled before the start stay idle here; GameStart sets isGameStart and then calls
    // Run on those in its list.
    if (controller && controller->isGameStart) Run();
}

void LevelTorvikPlayer::Run() {
    if (mAnimator) mAnimator->SetBool("Run", true);
}

void LevelTorvikPlayer::StopRun() {
    if (mAnimator) mAnimator->SetBool("Run", false);
}

void LevelTorvikPlayer::Dead() {
    auto* effects = LevelTorvikEffectManager::Instance();
    if (effects && effectPos) effects->PlayEffect(EffectType::BlueEffect, effectPos->transform().position());
}
