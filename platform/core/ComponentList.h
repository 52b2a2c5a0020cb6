// ComponentList: the live components an engine system steps each frame, safe to change during the walk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

/// The order in which a walk visits the members.
enum class ListOrder {
    Joined,   // the order they joined in: a member that leaves and joins again comes last
    Created,  // the order the components were created in, whenever they joined
};

/// Components join in OnEnable and leave in OnDisable, which the engine always calls before a
/// component is freed, so the raw pointers here never outlive their targets.
template <typename T, ListOrder Order = ListOrder::Joined>
class ComponentList {
public:
    void Add(T* component) {
        if (std::find(items_.begin(), items_.end(), component) != items_.end()) return;
        items_.push_back(component);
        if constexpr (Order == ListOrder::Created) unsorted_ = true;
    }

    void Remove(T* component) {
        auto it = std::find(items_.begin(), items_.end(), component);
        if (it == items_.end()) return;
        *it = nullptr;  // compacted once no walk is running
        dirty_ = true;
        if (walking_ == 0) Compact();
    }

    /// Calls fn for every member that is active and enabled and not about to be destroyed (itself
    /// or its object). Members added during the walk are first visited by the next walk.
    template <typename Fn>
    void ForEach(Fn&& fn) {
        // Outside any walk the list holds no gaps, and sorting cannot move what a walk is visiting.
        if (walking_ == 0 && unsorted_) SortByCreation();
        ++walking_;
        for (std::size_t i = 0, n = items_.size(); i < n; ++i) {
            T* c = items_[i];
            if (c && c->alive() && c->isActiveAndEnabled() && !c->beingDestroyed()) fn(*c);
        }
        if (--walking_ == 0 && dirty_) Compact();
    }

    std::size_t size() const { return items_.size(); }

private:
    void Compact() {
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        dirty_ = false;
    }

    void SortByCreation() {
        std::sort(items_.begin(), items_.end(),
                  [](const T* a, const T* b) { return a->creationSerial_ < b->creationSerial_; });
        unsorted_ = false;
    }

    std::vector<T*> items_;
    int walking_ = 0;
    bool dirty_ = false;
    bool unsorted_ = false;  // Created order only: members joined since the last sort
};

}  // namespace engine
