// RopeSpan: a rope (a cylinder) from a fixed point to a point on an object that moves: every frame
// it is stretched between the two, so a rope pays out as the blade it holds drops.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace scenes::tug_of_war {

class RopeSpan : public engine::Component {
public:
    engine::Vector3 from;                 // world position of the fixed end
    engine::Ref<engine::Transform> holds; // the moving end's object
    engine::Vector3 at;                   // the moving end from its object, turned with it, not scaled
    float thickness = 0.05f;

    void LateUpdate() override;
};

}  // namespace scenes::tug_of_war
