/*
 * Turns the carving controller's progress and remaining press allowance into slider values and a
 * fill colour each frame.
 */
#include "scenes/honeycomb/CarvingMeter.h"

#include <algorithm>

namespace scenes::honeycomb {

namespace {

using SugarHoneycombs::Scripts::SugarController;

constexpr engine::Color kCalm{0.30f, 0.78f, 0.40f};
constexpr engine::Color kNear{0.98f, 0.80f, 0.20f};
constexpr engine::Color kDanger{0.92f, 0.18f, 0.20f};

}  // namespace

// Zero at a full allowance, one at -kWarningSec; with both times at 1 s, an allowance of 0 gives
// 0.5.
float CarvingMeter::PressureShare(float allowanceSec, float staticTimeSec) {
    const float whole = staticTimeSec + SugarController::kWarningSec;
    return whole > 0 ? std::clamp((staticTimeSec - allowanceSec) / whole, 0.0f, 1.0f) : 0;
}

void CarvingMeter::LateUpdate() {
    if (!carving) return;
    if (carved) {
        const float length = carving->OutlineLength();
        carved->set_value(length > 0 ? carving->ProgressValue() / length : 0);
    }
    const float allowance = carving->StaticCountTime();
    if (pressure) pressure->set_value(PressureShare(allowance, carving->staticTime));
    if (pressureFill) {
        // Reaches 1, full yellow, just as the allowance hits zero; a non-positive staticTime
        // counts as used up, avoiding the division.
        const float used = carving->staticTime > 0 ? 1 - allowance / carving->staticTime : 1;
        pressureFill->color = allowance < 0 ? kDanger : engine::Color::Lerp(kCalm, kNear, used);
    }
}

}  // namespace scenes::honeycomb
