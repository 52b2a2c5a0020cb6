// Prefab: an object template, a named function that builds a fresh object tree.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

class GameObject;
class Transform;

struct Prefab {
    std::string name;
    /// Builds the tree under `parent` (may be null) and returns its root.
    std::function<GameObject*(Transform* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a clone; its components are awake when this returns (after the whole tree is built).
/// A prefab without a build function is an error: logged, nullptr returned.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
