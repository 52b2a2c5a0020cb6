// Tool::RoundTool: an editor-time helper that lays copies of a template out on a horizontal ring under its object.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

namespace Tool {

class RoundTool : public engine::Component {
public:
    engine::Prefab mRound;     // the template to copy
    float mRoundRadius = 0;    // ring radius, world units
    int mRoundNum = 0;         // number of copies

    /// Replaces the object's children by mRoundNum copies, copy i at (r sin θ, 0, r cos θ), θ = 360 / n x i degrees.
    void GenerateRound();
};

}  // namespace Tool
