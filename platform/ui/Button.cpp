/*
 * Splits a pointer click in two: the press records whether the button was usable, and the release
 * uses up that record before Click() checks again.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerService.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Button::Awake() { PointerService::Ensure(); }

void Button::OnPointerDown(PointerEventData& /*event*/) { pressBegunInteractable_ = IsInteractable(); }

void Button::OnPointerClick(PointerEventData& /*event*/) {
    const bool armed = pressBegunInteractable_;
    // Cleared before the listeners run, so one press gives at most one click and no member is
    // touched after them.
    pressBegunInteractable_ = false;
    if (armed) Click();
}

}  // namespace engine
