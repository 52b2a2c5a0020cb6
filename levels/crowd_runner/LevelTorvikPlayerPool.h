// LevelTorvikPlayerPool: reuses crowd members: members that die or arrive wait, hidden, in a
// first-in first-out queue, and gates that add members take the oldest waiting one before cloning.
// The queue has no size limit and only grows; members are never destroyed.
#pragma once

#include <deque>

#include "framework/Singleton_Mono.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

class LevelTorvikPlayer;

namespace LevelTorvik::Scripts {

class LevelTorvikPlayerPool : public Singleton_Mono<LevelTorvikPlayerPool> {
public:
    engine::Prefab mPrefab;  // the crowd member's template

private:
    std::deque<engine::Ref<LevelTorvikPlayer>> mPoolQueue;  // inactive members, oldest first

public:
    /// An active member: the oldest waiting one, or a fresh clone (with no parent) when none waits.
    LevelTorvikPlayer* GetInstance();
    /// Queues the member at the back, hides it and keeps it under the pool's object (where it stands).
    void RecoveryInstance(LevelTorvikPlayer* rBalloon);

    /// Members waiting in the queue.
    size_t waiting() const { return mPoolQueue.size(); }
};

}  // namespace LevelTorvik::Scripts
