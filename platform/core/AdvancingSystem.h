// AdvancingSystem: an engine system that advances each of its enabled components by the frame's game time.
#pragma once

#include "platform/core/ComponentList.h"
#include "platform/core/EngineSystem.h"

namespace engine {

/// T joins with Add in OnEnable, leaves with Remove in OnDisable, and has Advance(float deltaSec),
/// called once per frame after Updates and routines.
template <typename T>
class AdvancingSystem : public EngineSystem {
public:
    void Add(T* component) { members_.Add(component); }
    void Remove(T* component) { members_.Remove(component); }

    void AfterUpdate(float deltaSec) override {
        members_.ForEach([deltaSec](T& c) { c.Advance(deltaSec); });
    }

protected:
    ComponentList<T> members_;
};

}  // namespace engine
