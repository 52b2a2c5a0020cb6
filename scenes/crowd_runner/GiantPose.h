// GiantPose: poses a giant's primitive body after its animation state, since the figures have no
// skinned animation: a lunge at the other giant on every attack cycle ("Attack"), a fall backwards
// ("Dead"), hops and a turn ("Dance").
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace scenes::crowd_runner {

class GiantPose : public engine::Component {
public:
    engine::Ref<engine::GameObject> body;  // the figure's visual root, posed in the giant's space

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> anima;
};

}  // namespace scenes::crowd_runner
