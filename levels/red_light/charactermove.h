// charactermove: a desktop keyboard control that walks, runs, strafes, turns and jumps a character.
//
// Keys: W/S forward and back, A/D turn, left Shift run, E/Q strafe, Space jump. The animation
// parameters "idle", "grounded", "walk", "turn", "run" and "strafe" follow the input every frame.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

class charactermove : public engine::Component {
private:
    engine::Ref<engine::Animator> anim;  // on the same object
    engine::Ref<engine::Rigidbody> rigid;  // on the same object
    engine::Transform* trans = nullptr;  // the object's own transform, which lives as long as this component
    float jumpforce = 0;  // set to 100 when the component starts
    bool gr = false;      // standing on ground this frame

public:
    void Start() override;
    void Update() override;

private:
    bool Grounded() const;
};
