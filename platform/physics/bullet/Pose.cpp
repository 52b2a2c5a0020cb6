/*
 * Both functions climb the parent links recursively and compose poses on the way back down. They
 * differ in where the climb ends: at the root, or at a given frame.
 */
#include "platform/physics/bullet/Pose.h"

#include "platform/core/Transform.h"

namespace engine {

namespace {

Pose Compose(const Pose& parent, const Transform& child) {
    // With a parent at x = 1 and scale 2, unrotated, a child at local x = 3 lands at 1 + 2 * 3 =
    // 7.
    return {parent.TransformPoint(child.localPosition()), (parent.rotation * child.localRotation()).normalized(),
            Vector3::Scale(parent.scale, child.localScale())};
}

}  // namespace

Pose WorldPose(const Transform& t, int& depth) {
    const Transform* parent = t.parent();
    if (!parent) {
        depth = 0;
        return {t.localPosition(), t.localRotation(), t.localScale()};
    }
    Pose p = WorldPose(*parent, depth);
    ++depth;
    return Compose(p, t);
}

bool PoseInFrame(const Transform& t, const Transform& frame, Vector3 frameScale, Pose& out) {
    if (&t == &frame) {
        out = {Vector3::zero(), Quaternion::identity(), frameScale};
        return true;
    }
    const Transform* parent = t.parent();
    // The root was passed without meeting the frame; `out` stays untouched all the way back.
    if (!parent) return false;
    Pose p;
    if (!PoseInFrame(*parent, frame, frameScale, p)) return false;
    out = Compose(p, t);
    return true;
}

}  // namespace engine
