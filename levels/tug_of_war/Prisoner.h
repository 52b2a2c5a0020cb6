// Prisoner: one contestant of the tug of war. It notices by its own physics that it has been
// dragged over the edge (it drops faster than 0.5 units a second), tells the match which team it
// belongs to, leaves its team to fall freely and is frozen where it lands, in the trigger "wall00".
//
// On each contestant: a child of its team object ("team00" or "team01"), whose parent carries
// TeamMgr, with its own Animator (triggers "Fall" and "FallDown") and Rigidbody under gravity.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace TugOfWar {

class Prisoner : public engine::Component {
public:
    /// A contestant dropping faster than this has gone over the edge, world units per second.
    static constexpr float kFallingSpeed = 0.5f;
    /// The tip-over of FallOff lasts about this long, seconds.
    static constexpr float kFallOffSec = 2;

private:
    engine::Ref<engine::Animator> mAnim;
    engine::Ref<engine::Rigidbody> mRigid;
    bool mHasFalled = false;  // it has started to fall

public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// Tips the contestant over toward lying flat (-90 degrees about x) within about 2 seconds.
    void FallOffTheBridge();

    bool HasFalled() const { return mHasFalled; }

private:
    engine::Routine FallOff();
};

}  // namespace TugOfWar
