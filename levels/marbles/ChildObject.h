// ChildObject: the object at a child path below a component's own object, or nothing.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace GuessTheNumber {

inline engine::Ref<engine::GameObject> ChildObject(const engine::Transform& self, const char* path) {
    engine::Transform* found = self.Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace GuessTheNumber
