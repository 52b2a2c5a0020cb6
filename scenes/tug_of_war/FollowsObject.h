// FollowsObject: keeps a look on something that moves by other means: every frame, after the
// target has moved, this object stands where the target is (plus an offset) and turns as it does.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace scenes::tug_of_war {

class FollowsObject : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;  // turned with the target, not scaled by it

    void LateUpdate() override;
};

}  // namespace scenes::tug_of_war
