// BulletMath: conversions between the engine's vectors and rotations and Bullet's.
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
// Both sides order the components x, y, z, w.
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
// Bullet's scalar is double when it is built for double precision; the casts make the narrowing
// explicit, which the braces would otherwise reject.
inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}

}  // namespace engine
