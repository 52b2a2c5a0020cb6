// Component: a piece of behaviour attached to a GameObject, called by the engine's frame.
//
// Lifecycle, in the order the engine calls it:
//   Awake        once, when the component first finds its object active (at the end of the
//                scene build or Instantiate batch, or at once when added at run time)
//   OnEnable     after Awake and each time the component becomes active and enabled
//   Start        once, at the start of the first frame in which it is active and enabled (before
//                that frame's clocks advance; a component created by a Start starts a frame later)
//   FixedUpdate  every fixed step (0.02 s of game time); physics callbacks follow the step
//   Update       every frame; routines resume after all Updates
//   LateUpdate   every frame after all Updates
//   OnDisable    when it stops being active and enabled (also before OnDestroy)
//   OnDestroy    once, when its object or the component is destroyed, if it was ever awake
//
// Inactive objects get no callbacks until activated. Once Destroy is asked for (the component, its
// object or a parent), the only callbacks left are OnDisable and OnDestroy at the end of the frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEventData;
enum class ListOrder;
template <typename T, ListOrder> class ComponentList;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    /// Awake, enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Runs the routine's first step at once; later steps resume after their waits, also while the
    /// component is disabled, until its object is deactivated or destroyed. Refused (id 0, a warning)
    /// on an inactive or destroyed object.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Lifecycle hooks. The frame hooks' own bodies tell the engine that a class has none, so that
    // it stops calling them; an override does not call them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { emptyFrameHooks_ |= kFixedUpdateHook; }
    virtual void Update() { emptyFrameHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { emptyFrameHooks_ |= kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics callbacks, delivered after the fixed step to the components of both objects. The Stay
    // callbacks' own bodies, like the frame hooks', tell that a class has none.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { emptyFrameHooks_ |= kTriggerStayHook; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) { emptyFrameHooks_ |= kCollisionStayHook; }
    virtual void OnCollisionExit(Collision& /*collision*/) {}

    // Pointer callbacks on 3D objects (a ray from the main camera) and on UI elements.
    virtual void OnPointerDown(PointerEventData& /*event*/) {}
    virtual void OnPointerUp(PointerEventData& /*event*/) {}
    virtual void OnPointerClick(PointerEventData& /*event*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ContactTracker;
    template <typename T, ListOrder> friend class ComponentList;

    // The Stay callbacks come in every step for every resting contact: found empty, they are skipped too.
    enum FrameHook : std::uint8_t {
        kFixedUpdateHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kTriggerStayHook = 8,
        kCollisionStayHook = 16
    };

    GameObject* owner_ = nullptr;
    std::uint64_t creationSerial_ = 0;  // rises with every component the engine creates
    std::uint8_t emptyFrameHooks_ = 0;  // FrameHook bits of the hooks found not overridden
    // Rises with every component attached anywhere: a pair of objects whose components were all
    // found without Stay stays so until a component is attached (bits are only ever set).
    static inline std::uint64_t attachments_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool awakeDeferred_ = false;  // created inside a build batch; woken when the batch ends
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
    bool destroyPending_ = false; // Destroy(component) asked for; ends at the end of the frame
    bool destroyed_ = false;      // OnDestroy has run

    /// Destroyed, or to be destroyed at the end of the frame (itself or its object): no more callbacks.
    bool beingDestroyed() const;
};

}  // namespace engine
