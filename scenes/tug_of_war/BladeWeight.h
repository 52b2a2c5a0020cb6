// BladeWeight: makes the dropped blade fall as a weighted blade in its guides would, several times
// faster than a free fall, so that in the half second before the win page it is seen to come down
// past the platforms' top into the drop.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace scenes::tug_of_war {

class BladeWeight : public engine::Component {
public:
    /// Gravity's pull on the blade once it drops, as a multiple of the world's gravity.
    static constexpr float kGravityTimes = 5;

    engine::Ref<engine::Rigidbody> body;

    void FixedUpdate() override;
};

}  // namespace scenes::tug_of_war
