// SimulationParts: what the rooms of BulletSimulation share: its tuning constants and small helpers
// for records and frames.
#pragma once

#include <memory>
#include <vector>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>

#include "platform/core/Vector3.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/Pose.h"

namespace engine {

inline constexpr float kMinMass = 1e-7f;  // kilograms
// A body slower than these for Bullet's deactivation time (2 s) goes to sleep.
inline constexpr float kSleepSpeed = 0.05f;        // world units per second
inline constexpr float kSleepAngularSpeed = 0.1f;  // radians per second
inline constexpr float kWakeReach = 0.05f;         // world units around a changed object whose bodies wake

/// A shape's frame in Bullet: its object's pose, moved to the shape's centre.
inline btTransform ShapeFrame(const Pose& pose, Vector3 center) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.TransformPoint(center)));
}

inline bool IsIdentity(const btQuaternion& q) { return q.x() == 0 && q.y() == 0 && q.z() == 0; }

/// Removes a record from a dense list: the last record takes its slot.
template <typename T>
void RemoveFromDense(std::vector<std::unique_ptr<T>>& dense, T* record) {
    size_t slot = record->slot;
    dense[slot].swap(dense.back());
    dense[slot]->slot = slot;
    dense.pop_back();  // frees the record
}

}  // namespace engine
