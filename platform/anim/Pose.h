// Pose: one moment of a jointed figure: every joint's local rotation and the root's offset.
#pragma once

#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

struct Pose {
    explicit Pose(int jointCount = 0) : rotations(static_cast<size_t>(jointCount), Quaternion::identity()) {}

    std::vector<Quaternion> rotations;  // one per joint of the skeleton, identity at rest
    Vector3 rootOffset;                 // the figure's root moved from where its owner stands

    /// `from` blended towards `to` by `weight` (0 gives `from`), written into this pose without allocating.
    void Blend(const Pose& from, const Pose& to, float weight);
};

}  // namespace engine
