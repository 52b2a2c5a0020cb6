/*
 * Spaces copies evenly by turning a vector of the ring's radius about the vertical axis.
 */
#include "framework/tools/RoundTool.h"

#include "framework/tools/LayoutCopies.h"
#include "platform/core/Quaternion.h"

namespace Tool {

void RoundTool::GenerateRound() {
    LayoutCopies(transform(), mRound, mRoundNum, [this](int i) {
        // Four copies stand at 0, 90, 180 and 270 degrees. With a count of zero this is not
        // called, so nothing divides by zero.
        float angleDeg = 360.0f / static_cast<float>(mRoundNum) * static_cast<float>(i);
        return engine::Quaternion::Euler(0, angleDeg, 0) * engine::Vector3(0, 0, mRoundRadius);
    });
}

}  // namespace Tool
