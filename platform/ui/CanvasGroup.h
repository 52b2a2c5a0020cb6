// CanvasGroup: fades and holds a whole UI subtree at once: its alpha multiplies every graphic below
// it, and while it is not interactable no button below it clicks.
#pragma once

#include "platform/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of every graphic on this object and below it (nested groups multiply).
    float alpha = 1;
    /// False holds every button on this object and below it: they cover what lies under them
    /// but do not click.
    bool interactable = true;

    /// The product of the alphas of the active, enabled groups at and above `object`.
    static float AlphaAt(const GameObject& object);
    /// False when an active, enabled group at or above `object` is not interactable.
    static bool InteractableAt(const GameObject& object);
};

}  // namespace engine
