// FallAway: removes a falling piece of the scene once it is far below everything, so that what
// drops into the chasm does not fall for ever.
#pragma once

#include "platform/core/Component.h"

namespace scenes::glass_bridge {

class FallAway : public engine::Component {
public:
    float belowY = -40;  // world height under which the object is destroyed

    void Update() override;
};

}  // namespace scenes::glass_bridge
