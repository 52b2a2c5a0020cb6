// Pose: a position, rotation and scale as the transform hierarchy composes them, read in one walk.
#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

class Transform;

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();

    /// A point given in this pose's local (scaled) frame, in the frame the pose is expressed in.
    Vector3 TransformPoint(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
};

/// Bit for bit: a vector read twice from an untouched hierarchy compares equal, any write does not.
inline bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool SamePlacement(const Pose& a, const Pose& b) {
    return SameBits(a.position, b.position) && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
           a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w;
}

/// The world pose of `t`, computed as Transform computes it; `depth` gets the number of parents.
Pose WorldPose(const Transform& t, int& depth);
/// The pose of `t` in the unscaled frame of its ancestor (or itself) `frame`, whose lossyScale is
/// `frameScale`: the scale of the result is t's lossyScale. False when `frame` is not above `t`.
bool PoseInFrame(const Transform& t, const Transform& frame, Vector3 frameScale, Pose& out);

}  // namespace engine
