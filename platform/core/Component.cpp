/*
 * Turns changes of the enabled flag into paired OnEnable and OnDisable calls, and hands coroutines
 * to the current engine, which owns them.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return awoken_ && enabled_ && owner_->activeInHierarchy() && !destroyed_;
}

void Component::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (value) Engine::Current().NoteStartsMayBeDue();
    // Before Awake only the flag changes; the engine reads it when it wakes the component.
    if (!awoken_ || beingDestroyed() || !owner_->activeInHierarchy()) return;
    if (value && !enabledCalled_) {
        // Set before the call, so that an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (!value && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartCoroutine(Routine routine) {
    return Engine::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) { Engine::Current().StopRoutine(id); }
void Component::StopAllCoroutines() { Engine::Current().StopRoutinesOf(this); }

}  // namespace engine
