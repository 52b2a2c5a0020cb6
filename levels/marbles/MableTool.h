// MableTool: an authoring command that builds pile anchors: one object "Pos_1", "Pos_2", ... at the
// world position of each child the tool's object has, added as further children of it.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace GuessTheNumber {

class MableTool : public engine::Component {
public:
    std::vector<engine::Vector3> mPos;  // world positions of the children at the last GenPos

    /// Nothing in the game runs it; a scene builder may.
    void GenPos();
};

}  // namespace GuessTheNumber
