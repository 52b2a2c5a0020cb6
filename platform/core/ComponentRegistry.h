// ComponentRegistry: an engine service listing the live components of one type in creation order,
// for a host (the front end) that reads them every frame without walking the scene.
#pragma once

#include "platform/core/ComponentList.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"

namespace engine {

/// T joins in its OnEnable and leaves in its OnDisable; only T may change the list.
template <typename T>
class ComponentRegistry : public EngineSystem {
public:
    /// The registry of the current engine, created on first use.
    static ComponentRegistry& Current() { return Engine::Current().GetSystem<ComponentRegistry>(); }

    /// Calls fn(T&) for every member that is awake, enabled, on an active object and not being
    /// destroyed, in the order the components were created. Safe against changes made by fn.
    template <typename Fn>
    void ForEach(Fn&& fn) {
        members_.ForEach(fn);
    }

private:
    friend T;
    void Add(T* component) { members_.Add(component); }
    void Remove(T* component) { members_.Remove(component); }

    ComponentList<T, ListOrder::Created> members_;
};

}  // namespace engine
