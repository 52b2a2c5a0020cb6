// Button: a UI control that runs its click listeners when pressed and released over it.
//
// The pointer reaches a button through a Graphic (an Image or Text on the button's object or
// below it): a button with no graphic cannot be clicked by the pointer.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/CallbackList.h"

namespace engine {

class Button : public Component {
public:
    CallbackList onClick;
    bool interactable = true;

    /// What a click does: nothing unless the button is interactable, active and enabled.
    void Click() {
        if (IsInteractable()) onClick.Invoke();
    }
    /// Interactable, active and enabled: a click now would run the listeners.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    void Awake() override;
    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
