// PullerPose: poses a tug-of-war contestant's primitive body, since the figures have no skinned
// animation of their own: leaning back and heaving while its animator plays "Pull" (so a frozen
// animator shows a team that has lost its grip), flailing once it has gone over the edge, lying
// flat once it has landed ("Down").
//
// A contestant whose animator is frozen when it goes over still flails and lies down: its fall and
// its landing are read from the contestant itself, not only from the animator.
#pragma once

#include "levels/tug_of_war/Prisoner.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace scenes::tug_of_war {

class PullerPose : public engine::Component {
public:
    engine::Ref<engine::GameObject> body;  // the figure's visual root, posed in its parent's space
    float lyingYawDeg = 0;                 // which way it lies once down, so that a heap of fallen splays

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> anima;
    engine::Ref<TugOfWar::Prisoner> prisoner;
    engine::Ref<engine::Rigidbody> rigid;
};

}  // namespace scenes::tug_of_war
