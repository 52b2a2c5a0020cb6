/*
 * Waits for the SharpFall event, which TeamMgr sends when its winning drag ends, and then lets
 * gravity take the blade.
 */
#include "levels/tug_of_war/SharpController.h"

#include "framework/GameEventSystem.h"
#include "platform/physics/Rigidbody.h"

namespace TugOfWar {

void SharpController::Start() {
    GameEventSystem::RegistEvent(GameEvent::SharpFall, CallBack<>(this, &SharpController::SharpFall));
}

void SharpController::SharpFall() {
    if (!mTheSharp) return;
    if (auto* body = mTheSharp->GetComponent<engine::Rigidbody>()) body->useGravity = true;
}

}  // namespace TugOfWar
