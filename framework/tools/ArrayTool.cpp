/*
 * Lays the copies out from the object's own origin: with a gap of 2, three copies land at local z
 * 0, 2 and 4.
 */
#include "framework/tools/ArrayTool.h"

#include "framework/tools/LayoutCopies.h"

namespace Tool {

void ArrayTool::GenerateStraight() {
    LayoutCopies(transform(), mStraight, mStraightNum,
                 [this](int i) { return engine::Vector3::forward() * (static_cast<float>(i) * mStraightGap); });
}

}  // namespace Tool
