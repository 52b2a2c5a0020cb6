// LevelTorvikBuffTeam: a pair of gates across the track: the first crowd member to enter its
// trigger volume switches the volume off and plays the gate on the side where the crowd runs
// (the left one when the crowd's anchor is exactly on the pair's centre line).
//
// The left gate is the pair's first child, the right gate its second.
#pragma once

#include "levels/crowd_runner/LevelTorvikBuff.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace LevelTorvik::Scripts {

class LevelTorvikBuffTeam : public engine::Component {
private:
    engine::Ref<engine::Collider> mCollider;  // the pair's own trigger volume
    engine::Ref<LevelTorvikBuff> mLeftBuff;
    engine::Ref<LevelTorvikBuff> mRightBuff;

public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int playerLayer_ = -1;  // the layer "Player", looked up once
};

}  // namespace LevelTorvik::Scripts
