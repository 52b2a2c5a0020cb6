// ComponentCast: what dynamic_cast tells of a component, remembered per dynamic type, for the UI's
// walks that ask every component of every element each frame whether it is a Graphic.
#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

/// `component` as a T, or nullptr when it is not one: the answer for each dynamic type is asked of
/// dynamic_cast once and remembered (a type's answer never changes).
template <typename T>
T* ComponentCast(Component* component) {
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(*component);
    for (const auto& [seen, is] : known)
        if (seen == type) return is ? static_cast<T*>(component) : nullptr;
    T* cast = dynamic_cast<T*>(component);
    known.emplace_back(type, cast != nullptr);
    return cast;
}

}  // namespace engine
