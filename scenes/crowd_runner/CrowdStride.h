// CrowdStride: makes the crowd look as if it runs: while the run goes on, every member's figure
// bobs with a stride of its own. One component on the crowd's anchor poses them all, since the
// members are many and have no skinned animation.
#pragma once

#include "levels/crowd_runner/LevelTorvikController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace scenes::crowd_runner {

class CrowdStride : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<LevelTorvik::Scripts::LevelTorvikController> crowd_;
};

}  // namespace scenes::crowd_runner
