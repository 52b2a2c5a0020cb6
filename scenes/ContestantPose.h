// ContestantPose: poses a contestant's primitive body after its animation state, since the figures
// have no skinned animation of their own: a bob while running ("Run"), a lean while slowing down
// ("Stop"), a fall on death ("Dead", one way per "setDead" variant), a tuck in the air ("Jump"), a
// tumble when dropping off the bridge ("Die"), hops on a win ("Win").
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace scenes {

class ContestantPose : public engine::Component {
public:
    engine::Ref<engine::GameObject> body;  // the figure's visual root, posed in its parent's space

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> anima;
};

}  // namespace scenes
