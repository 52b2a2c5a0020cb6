// Button: a UI control that runs its click listeners when pressed and released over it.
//
// The pointer reaches a button through a Graphic (an Image or Text on the button's object or
// below it): a button with no graphic cannot be clicked by the pointer. A pointer click counts only
// when its press began while the button was interactable: a finger already down when a page
// appears, or pressed while the page still holds its controls, does not click on release.
// While a finger that may click it is on it, it shows pressed (IsPressed): slid off, it does not.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/CallbackList.h"

namespace engine {

class Button : public Component {
public:
    CallbackList onClick;
    bool interactable = true;

    /// What a click does: nothing unless the button is interactable, active and enabled.
    void Click();
    /// Interactable, active and enabled, and no canvas group above holds it: a click now would run
    /// the listeners.
    bool IsInteractable() const;
    /// A press that will click on release is on the button now: it went down here while the button
    /// was interactable, and the finger is still held over it.
    bool IsPressed() const;

    void Awake() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

private:
    bool pressBegunInteractable_ = false;  // the current press went down while interactable
};

}  // namespace engine
