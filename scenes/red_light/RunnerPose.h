// RunnerPose: poses a contestant's primitive body after its animation state (run bob, slow-down lean,
// fall on death, hop on a win), since the figures have no skinned animation of their own.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace scenes::red_light {

class RunnerPose : public engine::Component {
public:
    engine::Ref<engine::GameObject> body;  // the figure's visual root, posed in its parent's space

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> anima;
};

}  // namespace scenes::red_light
