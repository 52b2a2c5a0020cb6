/*
 * Rebuilds an object's children from a template, clearing first, so running it again replaces the
 * layout rather than adding to it.
 */
#include "framework/tools/LayoutCopies.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Tool {

void LayoutCopies(engine::Transform& parent, const engine::Prefab& copy, int count,
                  const std::function<engine::Vector3(int)>& placeOf) {
    // Counting down keeps the remaining indices valid while each immediate destroy shortens the
    // child list.
    for (int i = parent.childCount() - 1; i >= 0; --i) engine::DestroyImmediate(&parent.GetChild(i)->gameObject());
    // The old children are already gone when a missing template is reported; a count of zero or
    // less just clears.
    if (count > 0 && !copy) {
        engine::Debug::LogError("The object template to copy under \"" + parent.path() + "\" is not set");
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject* clone = engine::Instantiate(copy, &parent);
        clone->transform().set_localPosition(placeOf(i));
    }
}

}  // namespace Tool
