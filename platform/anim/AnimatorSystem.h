// AnimatorSystem: advances every active animator on game time once per frame, after Updates and routines.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/ComponentList.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class AnimatorSystem : public EngineSystem {
public:
    void Add(Animator* animator) { animators_.Add(animator); }
    void Remove(Animator* animator) { animators_.Remove(animator); }

    void AfterUpdate(float deltaSec) override {
        animators_.ForEach([deltaSec](Animator& a) { a.Advance(deltaSec); });
    }

private:
    ComponentList<Animator> animators_;
};

}  // namespace engine
