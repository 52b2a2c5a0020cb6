#include "platform/physics/bullet/Pose.h"

#include "platform/core/Transform.h"

namespace engine {

namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

Pose Compose(const Pose& parent, const Transform& child) {
    return {parent.TransformPoint(child.localPosition()), (parent.rotation * child.localRotation()).normalized(),
            Vector3::Scale(parent.scale, child.localScale())};
}

}  // namespace

bool SamePlacement(const Pose& a, const Pose& b) {
    return Same(a.position, b.position) && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
           a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w;
}

bool SameScale(const Pose& a, const Pose& b) { return Same(a.scale, b.scale); }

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
    if (!parent) return false;
    Pose p;
    if (!PoseInFrame(*parent, frame, frameScale, p)) return false;
    out = Compose(p, t);
    return true;
}

}  // namespace engine
