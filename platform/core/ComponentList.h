// ComponentList: the live components an engine system steps each frame, safe to change during the walk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

/// Components join in OnEnable and leave in OnDisable, which the engine always calls before a
/// component is freed, so the raw pointers here never outlive their targets.
template <typename T>
class ComponentList {
public:
    void Add(T* component) {
        if (std::find(items_.begin(), items_.end(), component) == items_.end()) items_.push_back(component);
    }

    void Remove(T* component) {
        auto it = std::find(items_.begin(), items_.end(), component);
        if (it == items_.end()) return;
        *it = nullptr;  // compacted once no walk is running
        dirty_ = true;
        if (walking_ == 0) Compact();
    }

    /// Calls fn for every member that is active and enabled and not about to be destroyed.
    /// Members added during the walk are first visited by the next walk.
    template <typename Fn>
    void ForEach(Fn&& fn) {
        ++walking_;
        for (std::size_t i = 0, n = items_.size(); i < n; ++i) {
            T* c = items_[i];
            if (c && c->alive() && c->isActiveAndEnabled() && !c->gameObject().destroyPending()) fn(*c);
        }
        if (--walking_ == 0 && dirty_) Compact();
    }

    std::size_t size() const { return items_.size(); }

private:
    void Compact() {
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        dirty_ = false;
    }

    std::vector<T*> items_;
    int walking_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
