/*
 * Hands out crowd members and takes them back, cloning only when the queue is empty.
 */
#include "levels/crowd_runner/LevelTorvikPlayerPool.h"

#include "levels/crowd_runner/LevelTorvikPlayer.h"
#include "platform/core/GameObject.h"

namespace LevelTorvik::Scripts {

LevelTorvikPlayer* LevelTorvikPlayerPool::GetInstance() {
    if (mPoolQueue.empty()) {
        engine::GameObject* clone = engine::Instantiate(mPrefab, nullptr);
        return clone ? clone->GetComponent<LevelTorvikPlayer>() : nullptr;
    }
    LevelTorvikPlayer* member = mPoolQueue.front().get();
    mPoolQueue.pop_front();
    // Activating the member triggers its OnEnable, which restarts the run animation during a run.
    member->gameObject().SetActive(true);
    return member;
}

// Does not touch the controller's playerList; an enemy that kills a member erases it there before
// calling this.
void LevelTorvikPlayerPool::RecoveryInstance(LevelTorvikPlayer* rBalloon) {
    if (!rBalloon) return;
    mPoolQueue.push_back(rBalloon);
    rBalloon->gameObject().SetActive(false);
    rBalloon->transform().SetParent(&transform(), true);
}

}  // namespace LevelTorvik::Scripts
