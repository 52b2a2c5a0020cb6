/*
 * Decides when a press and release become a click. The press records whether the button could be
 * used, and the release consumes that record and runs the observers, then the listeners, if the
 * button can still be used.
 */
#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/UI.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Button::Click() {
    if (!IsInteractable()) return;
    for (auto& observer : Engine::Current().observers().buttonClicked) observer(gameObject());
    onClick.Invoke();
}

bool Button::IsPressed() const {
    const InputFrame& input = Engine::Current().input();
    if (!pressBegunInteractable_ || !input.pointerHeld() || !IsInteractable()) return false;
    if (PointerService::Ensure().pressed() != &gameObject()) return false;
    return UI::PointerTargetAt(input.pointerPosition()) == &gameObject();
}

void Button::Awake() { PointerService::Ensure(); }

void Button::OnPointerDown(PointerEventData& /*event*/) { pressBegunInteractable_ = IsInteractable(); }

void Button::OnPointerClick(PointerEventData& /*event*/) {
    // The flag is cleared before the listeners run, so one press arms one click and no member is
    // touched after them.
    const bool armed = pressBegunInteractable_;
    pressBegunInteractable_ = false;
    if (armed) Click();
}

}  // namespace engine
