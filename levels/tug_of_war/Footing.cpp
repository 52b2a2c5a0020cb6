#include "levels/tug_of_war/Footing.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace TugOfWar {

namespace {

struct Box {
    engine::Vector3 min, max;
};

/// The world box of an unrotated box collider (platforms and contestants turn only about y, by
/// multiples of 90 degrees, so x and z keep their extents).
Box WorldBox(const engine::BoxCollider& shape) {
    const engine::Transform& t = shape.transform();
    const engine::Vector3 scale = t.lossyScale();
    const engine::Vector3 half{std::abs(shape.size.x * scale.x) / 2, std::abs(shape.size.y * scale.y) / 2,
                               std::abs(shape.size.z * scale.z) / 2};
    const engine::Vector3 middle = t.TransformPoint(shape.center);
    return {middle - half, middle + half};
}

}  // namespace

void Footing::Start() {
    mRigid = GetComponent<engine::Rigidbody>();
    mFeet = GetComponent<engine::BoxCollider>();
}

void Footing::Update() {
    if (!mCarried || StandsOnPlatform()) return;
    mCarried = false;
    if (mRigid) mRigid->isKinematic = false;
}

bool Footing::StandsOnPlatform() const {
    if (!mFeet || !platform) return false;
    const Box feet = WorldBox(*mFeet), ground = WorldBox(*platform);
    return feet.max.x > ground.min.x && feet.min.x < ground.max.x && feet.max.z > ground.min.z &&
           feet.min.z < ground.max.z && std::abs(feet.min.y - ground.max.y) <= kStandingGap;
}

}  // namespace TugOfWar
