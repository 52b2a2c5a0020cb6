// Sugar: one candy shape of the honeycomb level: the outline the needle follows and the piece that rises on success.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/spline/SplinePath.h"

namespace SugarHoneycombs::Scripts {

/// Its object stays inactive until SugarController picks this shape.
class Sugar : public engine::Component {
public:
    /// The outline, an open path in world units; the needle runs along it from distance 0 to its length.
    engine::SplinePath path;
    /// The shape piece that rises out of the disc when the outline is carved.
    engine::Ref<engine::GameObject> center;
};

}  // namespace SugarHoneycombs::Scripts
