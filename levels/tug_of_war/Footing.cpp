/*
 * Start measures the platform's box in world space once and keeps the contestant's box as offsets
 * from its position, so each Update needs only the current position to compare the two. The first
 * frame without support turns the body dynamic, and nothing sets mCarried back.
 */
#include "levels/tug_of_war/Footing.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace TugOfWar {

Footing::Box Footing::WorldBox(const engine::BoxCollider& shape) {
    const engine::Transform& t = shape.transform();
    const engine::Vector3 scale = t.lossyScale();
    // The absolute value keeps min below max under a negative scale.
    const engine::Vector3 half{std::abs(shape.size.x * scale.x) / 2, std::abs(shape.size.y * scale.y) / 2,
                               std::abs(shape.size.z * scale.z) / 2};
    const engine::Vector3 middle = t.TransformPoint(shape.center);
    return {middle - half, middle + half};
}

void Footing::Start() {
    mRigid = GetComponent<engine::Rigidbody>();
    auto* feet = GetComponent<engine::BoxCollider>();
    if (!feet || !platform) {
        mCarried = false;  // nothing to stand on: physics has it from the start
        if (mRigid) mRigid->isKinematic = false;
        return;
    }
    mGround = WorldBox(*platform);
    const Box feetBox = WorldBox(*feet);
    const engine::Vector3 at = transform().position();
    mFeetAt = {feetBox.min - at, feetBox.max - at};
}

void Footing::Update() {
    if (!mCarried || StandsOnPlatform()) return;
    mCarried = false;
    if (mRigid) mRigid->isKinematic = false;
}

bool Footing::StandsOnPlatform() const {
    const engine::Vector3 at = transform().position();
    const Box feet{at + mFeetAt.min, at + mFeetAt.max};
    // Overlap must be strict, so merely touching an edge is not standing. With the top at 1, feet
    // from about 0.95 to 1.05 stand.
    return feet.max.x > mGround.min.x && feet.min.x < mGround.max.x && feet.max.z > mGround.min.z &&
           feet.min.z < mGround.max.z && std::abs(feet.min.y - mGround.max.y) <= kStandingGap;
}

}  // namespace TugOfWar
