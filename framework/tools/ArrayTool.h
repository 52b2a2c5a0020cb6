// Tool::ArrayTool: an editor-time helper that lays copies of a template out in a straight row under its object.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

namespace Tool {

class ArrayTool : public engine::Component {
public:
    engine::Prefab mStraight;   // the template to copy
    float mStraightGap = 0;     // world units between neighbours, along the local forward axis
    int mStraightNum = 0;       // number of copies

    /// Replaces the object's children by mStraightNum copies at local (0, 0, i x mStraightGap).
    void GenerateStraight();
};

}  // namespace Tool
