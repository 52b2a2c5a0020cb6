/*
 * Works out the group alpha and interactability of an object by climbing its parents on each call,
 * with nothing cached.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

template <typename Visit>
void ForEachGroupAbove(const GameObject& object, Visit&& visit) {
    // Starts at the object itself, so its own group counts. A disabled group is skipped, but the
    // climb goes on above it.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->isActiveAndEnabled())
                visit(*group);
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    // Two nested groups of 0.5 give 0.25; with no group the result stays 1.
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

}  // namespace engine
