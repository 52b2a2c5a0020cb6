// EngineSystem: an engine service (physics, animation, UI input, tweens, audio) stepped by the frame.
#pragma once

namespace engine {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After input is sampled and before any Update: pointer dispatch to UI and 3D objects.
    virtual void BeforeUpdate() {}
    /// After every component's FixedUpdate in each fixed step: simulation and its callbacks.
    virtual void FixedStep(float /*stepSec*/) {}
    /// After Updates and routines: tweens, animators, audio.
    virtual void AfterUpdate(float /*deltaSec*/) {}
    /// After LateUpdate, before destroys are flushed.
    virtual void AfterLateUpdate() {}
    /// An object is about to be freed (its components have had OnDestroy).
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    // When the engine is discarded, objects (and their components) are freed first, without farewells,
    // then the services: a component's destructor may still reach its service, a service's must not
    // reach components.
};

}  // namespace engine
