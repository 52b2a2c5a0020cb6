// LayoutCopies: the step both layout tools share, clearing an object's children and placing fresh copies.
#pragma once

#include <functional>

#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"

namespace Tool {

/// Destroys every child of `parent` at once, last child first, then puts `count` copies of `copy` under it,
/// copy i at the local position `placeOf(i)`.
void LayoutCopies(engine::Transform& parent, const engine::Prefab& copy, int count,
                  const std::function<engine::Vector3(int)>& placeOf);

}  // namespace Tool
