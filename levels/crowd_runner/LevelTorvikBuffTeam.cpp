/*
 * Lets the crowd take one gate of a pair. Start caches the collider, both gates and the layer
 * number; OnTriggerEnter filters by that layer, then picks the gate by comparing the controller's
 * x with the pair's own, not the x of the member that entered.
 */
#include "levels/crowd_runner/LevelTorvikBuffTeam.h"

#include "levels/crowd_runner/LevelTorvikController.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"

namespace LevelTorvik::Scripts {

void LevelTorvikBuffTeam::Start() {
    mCollider = GetComponent<engine::Collider>();
    // Both children have to exist by now, as each is dereferenced at once.
    mLeftBuff = transform().GetChild(0)->gameObject().GetComponent<LevelTorvikBuff>();
    mRightBuff = transform().GetChild(1)->gameObject().GetComponent<LevelTorvikBuff>();
    playerLayer_ = engine::LayerMask::NameToLayer("Player");
}

void LevelTorvikBuffTeam::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer != playerLayer_) return;
    // A gate's own used flag guards only that gate; without this, a later member could set off the
    // other one.
    if (mCollider) mCollider->set_enabled(false);
    auto* controller = LevelTorvikController::Instance();
    if (!controller) return;
    LevelTorvikBuff* gate = controller->transform().position().x <= transform().position().x ? mLeftBuff.get()
                                                                                            : mRightBuff.get();
    if (gate) gate->Play();
}

}  // namespace LevelTorvik::Scripts
