// PoseSystem: the enabled pose rigs, posed together once a frame by whoever draws it, just before drawing.
#pragma once

#include "platform/anim/PoseRig.h"
#include "platform/core/ComponentList.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class PoseSystem : public EngineSystem {
public:
    void Add(PoseRig* rig) { rigs_.Add(rig); }
    void Remove(PoseRig* rig) { rigs_.Remove(rig); }
    /// Poses every active figure as at the current game time.
    void PoseAll();

private:
    ComponentList<PoseRig> rigs_;
};

}  // namespace engine
