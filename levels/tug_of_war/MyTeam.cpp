/*
 * Gathers the animators under this object at start and sets all their speeds to 0 or 1 as the
 * force events arrive.
 */
#include "levels/tug_of_war/MyTeam.h"

#include "framework/GameEventSystem.h"
#include "platform/core/GameObject.h"

namespace TugOfWar {

void MyTeam::Start() {
    AllAnim.clear();
    for (engine::Animator* animator : GetComponentsInChildren<engine::Animator>()) AllAnim.push_back(animator);
    GameEventSystem::RegistEvent(GameEvent::StopForce, CallBack<>(this, &MyTeam::StopForce));
    GameEventSystem::RegistEvent(GameEvent::ResumeForce, CallBack<>(this, &MyTeam::ResumeForce));
}

void MyTeam::StopForce() {
    // ClickSensor repeats its event every frame, so the flag lets only a change reach the
    // animators.
    if (mHasStop) return;
    mHasStop = true;
    SetSpeed(0);
}

void MyTeam::ResumeForce() {
    if (!mHasStop) return;
    mHasStop = false;
    SetSpeed(1);
}

void MyTeam::SetSpeed(float speed) {
    for (const auto& animator : AllAnim)
        if (animator) animator->speed = speed;
}

}  // namespace TugOfWar
