/*
 * Blends two poses joint by joint, taking the joint count of the target; a joint the source lacks
 * starts from identity.
 */
#include "platform/anim/Pose.h"

namespace engine {

void Pose::Blend(const Pose& from, const Pose& to, float weight) {
    rotations.resize(to.rotations.size());
    for (size_t i = 0; i < rotations.size(); ++i) {
        Quaternion a = i < from.rotations.size() ? from.rotations[i] : Quaternion::identity();
        rotations[i] = Quaternion::Slerp(a, to.rotations[i], weight);
    }
    rootOffset = Vector3::Lerp(from.rootOffset, to.rootOffset, weight);
}

}  // namespace engine
