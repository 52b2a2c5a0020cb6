/*
 * Copies the children's positions, then creates one numbered anchor for each.
 */
#include "levels/marbles/MableTool.h"

#include <string>

#include "platform/core/GameObject.h"

namespace GuessTheNumber {

void MableTool::GenPos() {
    mPos.clear();
    for (engine::Transform* child : transform().children()) mPos.push_back(child->position());
    // A separate loop, because it adds to the children walked above. A second run counts earlier
    // anchors too: 3 children become 6, then 12.
    for (size_t i = 0; i < mPos.size(); ++i) {
        engine::GameObject* anchor = engine::GameObject::Create("Pos_" + std::to_string(i + 1));
        anchor->transform().set_position(mPos[i]);
        anchor->transform().SetParent(&transform(), true);
    }
}

}  // namespace GuessTheNumber
