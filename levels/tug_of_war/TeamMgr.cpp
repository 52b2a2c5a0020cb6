/*
 * Events only store state here: the start flag and the side to pull. Sign stores the result when a
 * contestant falls, and Update acts on all of it once a frame. While undecided, Update moves the
 * teams and rope itself; once decided, it silences the gauge, starts one of two coroutines and
 * leaves the pulling to that coroutine.
 */
#include "levels/tug_of_war/TeamMgr.h"

#include "framework/GameEventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace TugOfWar {

void TeamMgr::Start() {
    auto child = [this](const char* name) -> engine::Ref<engine::Transform> { return transform().Find(name); };
    mTeam00 = child("team00");
    mTeam01 = child("team01");
    mRope = child("rope");
    GameEventSystem::RegistEvent(GameEvent::PlayerMode, CallBack<>(this, &TeamMgr::PlayerMode));
    GameEventSystem::RegistEvent(GameEvent::EnemyMode, CallBack<>(this, &TeamMgr::EnemyMode));
    GameEventSystem::RegistEvent(GameEvent::UIGameStart, CallBack<>(this, &TeamMgr::OnGameStart));
}

void TeamMgr::OnGameStart() { mIsGameStart = true; }

void TeamMgr::PlayerMode() { mTarget = PullTarget::Player; }

void TeamMgr::EnemyMode() { mTarget = PullTarget::Enemy; }

void TeamMgr::Pull(float delta) {
    // Both teams and the rope get the same delta, so their spacing along z holds while they slide.
    for (const auto& moving : {mTeam00, mTeam01, mRope})
        if (moving) moving->Translate({0, 0, delta});
}

void TeamMgr::PullEnemy() { Pull(-mPullSpeed * engine::Time::deltaTime()); }

void TeamMgr::PullPlayer() { Pull(mPullSpeed * engine::Time::deltaTime()); }

// Pulled toward the enemy for 3 seconds at speed 1, a team starting at 0 reads 3, and ClickSensor
// then picks its high band.
float TeamMgr::GetTeamZ() const { return mTeam00 ? mTeam00->localPosition().z : 0; }

void TeamMgr::Sign(std::string_view name) {
    if (name == "team00") mFinal = Final::Lose;
    if (name == "team01") mFinal = Final::Win;
}

void TeamMgr::Update() {
    if (!mIsGameStart || mGameFinished) return;
    // Sign may run at any point in a frame, so the result is picked up here, once, behind
    // mGameFinished.
    if (mFinal != Final::None) {
        mGameFinished = true;
        GameEventSystem::SendEvent(GameEvent::StopClick);
        if (mFinal == Final::Lose) {
            StartCoroutine(LoseRoute());
            GameEventSystem::SendEvent(GameEvent::FollowToTheEdge);
        } else if (mFinal == Final::Win) {
            StartCoroutine(WinRoute());
            GameEventSystem::SendEvent(GameEvent::FollowToWinPoint);
        }
    }
    // Checked again because the block above may just have set it; an ordinary pull now would add
    // to the end sequence's.
    if (mGameFinished) return;
    if (mTarget == PullTarget::Enemy) PullEnemy();
    if (mTarget == PullTarget::Player) PullPlayer();
}

engine::Routine TeamMgr::LoseRoute() {
    GameEventSystem::SendEvent(GameEvent::HideClick);
    float elapsed = 0;
    mPullSpeed = kEndPullSpeed;
    while (elapsed < kEndPullSec) {
        elapsed += engine::Time::deltaTime();
        // Pulls directly, whatever side mTarget holds. At speed 2 for 5.5 seconds the drag covers
        // about 11 units.
        PullPlayer();
        co_await engine::NextFrame();
    }
    GameEventSystem::SendEvent(GameEvent::UIGameFail);
}

engine::Routine TeamMgr::WinRoute() {
    GameEventSystem::SendEvent(GameEvent::HideClick);
    float elapsed = 0;
    mPullSpeed = kEndPullSpeed;
    while (elapsed < kEndPullSec) {
        elapsed += engine::Time::deltaTime();
        PullEnemy();
        co_await engine::NextFrame();
    }
    GameEventSystem::SendEvent(GameEvent::SharpFall);
    co_await engine::WaitForSeconds(kBladeToWinSec);
    GameEventSystem::SendEvent(GameEvent::UIGameWin);
}

}  // namespace TugOfWar
