// SceneStateHash: one number for the state of a scene now — every object's path, world position
// and rotation and active flags — so that two runs can be compared frame by frame. A figure's posed
// parts (at or below a pose rig's root) are left out: they show the state, only a drawn frame
// moves them, and a window run and a headless one are the same game.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>

#include "platform/anim/PoseRig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace testing_support {

/// FNV-1a over the objects in creation order. Floats count by their bits: runs that are meant to
/// repeat must repeat exactly.
inline std::uint64_t SceneStateHash(const engine::Engine& engine) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    };
    auto mixFloat = [&mix](float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        mix(&bits, sizeof bits);
    };
    std::unordered_set<const engine::Transform*> posed;
    for (const auto& object : engine.objects())
        if (const auto* rig = object->GetComponent<engine::PoseRig>(); rig && rig->root()) posed.insert(rig->root());
    auto isPosed = [&posed](const engine::Transform* t) {
        for (; t; t = t->parent())
            if (posed.count(t)) return true;
        return false;
    };
    for (const auto& object : engine.objects()) {
        const engine::Transform& t = object->transform();
        if (isPosed(&t)) continue;
        std::string path = t.path();
        mix(path.data(), path.size() + 1);  // with the terminator, so "ab","c" differs from "a","bc"
        engine::Vector3 p = t.position();
        engine::Quaternion q = t.rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mixFloat(f);
        const unsigned char flags[] = {object->activeSelf(), object->activeInHierarchy()};
        mix(flags, sizeof flags);
    }
    return hash;
}

}  // namespace testing_support
