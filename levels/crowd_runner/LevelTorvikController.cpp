/*
 * Drives the level as a small state machine: Update runs at most one mode per frame, and the modes
 * hand over to each other. ControlMove runs and steers the crowd until DetectEnemy finds a squad
 * and switches to AutoAttack, which returns to ControlMove once the squad is gone. Arrive ends the
 * run and, when the player's giant has grown, GiantAttack takes over. Update runs no mode until
 * GameStart sets canControl. GameComplete and GameFailed share isGameOver, so whichever is called
 * first decides the level.
 */
#include "levels/crowd_runner/LevelTorvikController.h"

#include <string>

#include "levels/crowd_runner/LevelTorvikDestination.h"
#include "levels/crowd_runner/LevelTorvikEnemyTeam.h"
#include "levels/crowd_runner/LevelTorvikGiant.h"
#include "levels/crowd_runner/LevelTorvikPlayer.h"
#include "levels/crowd_runner/LevelTorvikPlayerPool.h"
#include "levels/crowd_runner/LevelTorvikUI.h"
#include "flow/PageShow.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace LevelTorvik::Scripts {

using engine::Vector3;

void LevelTorvikController::Start() {
    mCountText = GetComponentInChildren<engine::Text>();
    enemyMask_ = engine::LayerMask::GetMask({"Enemy"});
}

void LevelTorvikController::Update() {
    // Written ahead of the early returns, so the count is also current before the start and after
    // the level is decided.
    if (mCountText) mCountText->text = std::to_string(playerList.size());
    if (isGameOver) return;
    if (!canControl) {
        // Following the pointer while steering is off means a finger already held down when it
        // turns on causes no sideways jump.
        touchStartPos_ = engine::Input::mousePosition();
        return;
    }
    switch (mCurControlType) {
        case EControlType::GiantAttack: GiantAttack(); break;
        case EControlType::AutoAttack: AutoAttack(); break;
        case EControlType::ControlMove:
            ControlMove();
            DetectEnemy();
            break;
        case EControlType::None: break;
    }
}

void LevelTorvikController::GameStart() {
    canControl = true;
    isGameStart = true;
    for (auto& member : playerList)
        if (member) member->Run();
}

void LevelTorvikController::GameComplete() {
    if (isGameOver) return;
    isGameOver = true;
    if (torvikUI) torvikUI->GameComplete();
}

void LevelTorvikController::GameFailed() {
    if (isGameOver) return;
    isGameOver = true;
    SetShown(number, false);
    if (torvikUI) torvikUI->GameFailed();
}

void LevelTorvikController::RefreshHP() {
    if (!playerGiant || !enemyGiant) return;
    if (torvikUI) torvikUI->RefreshHP(playerGiant->mCurHP, enemyGiant->mCurHP);
    // If both giants are at or below 0 the level is lost: GameFailed sets isGameOver first, and
    // GameComplete then returns at once.
    if (playerGiant->mCurHP <= 0) GameFailed();
    if (enemyGiant->mCurHP <= 0) GameComplete();
}

void LevelTorvikController::ControlMove() {
    // Incremental steering: only the pointer's travel since the last frame moves the crowd.
    const Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        touchStartPos_ = pointer;
    } else if (engine::Input::GetMouseButton(0)) {
        offsetPos_ = pointer - touchStartPos_;
        // A drag of 300 pixels to the right moves the anchor by 300 / 200 = 1.5 units toward +x.
        LateralMove({offsetPos_.x / kPixelsPerUnit, 0, 0});
        touchStartPos_ = pointer;
    }
    ForwardMove();
    // Tested after the forward step, with >= because a frame's step rarely lands exactly on the
    // destination's z.
    if (destination && transform().position().z >= destination->transform().position().z) Arrive();
}

void LevelTorvikController::ForwardMove() {
    transform().set_position(transform().position() + Vector3::forward() * moveSpeed * engine::Time::deltaTime());
}

void LevelTorvikController::LateralMove(Vector3 rLateralDir) {
    transform().set_position(transform().position() + rLateralDir);
    const Vector3 at = transform().position();
    // A clamped move also puts the anchor back on the ground.
    if (at.x > kTrackHalfWidth) transform().set_position({kTrackHalfWidth, 0, at.z});
    if (at.x < -kTrackHalfWidth) transform().set_position({-kTrackHalfWidth, 0, at.z});
}

// Needs destination to be set when there is a player's giant; ControlMove checks it before
// calling. While the type is None, Update neither moves the crowd nor counts taps.
void LevelTorvikController::Arrive() {
    mCurControlType = EControlType::None;
    if (playerGiant) playerGiant->transform().set_position(destination->transform().position());
    if (auto* pool = LevelTorvikPlayerPool::Instance()) {
        // By index: the list is ours and is not changed by the pool.
        for (size_t i = 0; i < playerList.size(); ++i)
            if (playerList[i]) pool->RecoveryInstance(playerList[i].get());
    }
    SetShown(number, false);
    if (destination && destination->smoke) destination->smoke->Play();
    if (!playerGiant) return;
    engine::Ref<LevelTorvikController> self = this;
    // The growth ends long after Arrive has returned, so the callback tests self and both giants
    // again before using them.
    engine::Tweens::Scale(playerGiant->transform(), Vector3::one() * kGiantScale, kGrowSec).OnComplete([self] {
        if (!self) return;
        self->mCurControlType = EControlType::GiantAttack;
        if (self->playerGiant) self->playerGiant->GiantAwake();
        if (self->enemyGiant) self->enemyGiant->GiantAwake();
        if (self->torvikUI) self->torvikUI->OpenHP();
    });
}

void LevelTorvikController::DetectEnemy() {
    std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(transform().position(), kDetectRadius, enemyMask_);
    if (found.empty()) return;
    // The mode changes before the squad is known. If the collider's parent carries no team, the
    // next AutoAttack finds mEnemyTeam null and goes back to ControlMove.
    mCurControlType = EControlType::AutoAttack;
    engine::Transform* squad = found.front()->transform().parent();
    mEnemyTeam = squad ? squad->gameObject().GetComponent<LevelTorvikEnemyTeam>() : nullptr;
    if (!mEnemyTeam) return;
    mEnemyTeam->WakeUpEnemy();
    FaceEveryMember((mEnemyTeam->transform().position() - transform().position()).normalized());
}

// Moves the anchor, and so its child members, straight toward the squad's own object; drags are
// not read in this mode. The enemies remove themselves as they make contact, and this method only
// polls whether one is left.
void LevelTorvikController::AutoAttack() {
    if (!mEnemyTeam) {
        mCurControlType = EControlType::ControlMove;
        return;
    }
    const Vector3 toSquad = (mEnemyTeam->transform().position() - transform().position()).normalized();
    transform().set_position(transform().position() + toSquad * kAttackMoveSpeed * engine::Time::deltaTime());
    if (mEnemyTeam->AnyEnemyLeft()) return;
    mCurControlType = EControlType::ControlMove;
    FaceEveryMember(Vector3::forward());
}

void LevelTorvikController::GiantAttack() {
    mCountTime -= engine::Time::deltaTime();
    // mCountTime starts at 0, so the first call already ends a period and sends Attack(0), the
    // base rate. Taps are read below this check, so a tap in the frame that ends a period counts
    // toward the next one.
    if (mCountTime <= 0) {
        if (playerGiant) playerGiant->Attack(mClickTimes);
        mCountTime = mCD;
        mClickTimes = 0;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        ++mClickTimes;
        if (torvikUI && Showing(torvikUI->hitTap)) SetShown(torvikUI->hitTap, false);
    }
}

void LevelTorvikController::FaceEveryMember(Vector3 direction) {
    const engine::Quaternion facing = engine::Quaternion::LookRotation(direction);
    for (auto& member : playerList)
        if (member) member->transform().set_rotation(facing);
}

}  // namespace LevelTorvik::Scripts
