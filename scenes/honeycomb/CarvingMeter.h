// CarvingMeter: the two bars of the honeycomb level's in-game page: how much of the outline is
// carved, and how close the press being held is to cracking the candy.
#pragma once

#include "levels/honeycomb/SugarController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace scenes::honeycomb {

class CarvingMeter : public engine::Component {
public:
    engine::Ref<SugarHoneycombs::Scripts::SugarController> carving;
    /// Share of the outline's length the needle has come.
    engine::Ref<engine::Slider> carved;
    /// Share of the way from a fresh press to the crack; the warning starts half way at the defaults.
    engine::Ref<engine::Slider> pressure;
    engine::Ref<engine::Image> pressureFill;  // green, turning yellow, red in the warning

    void LateUpdate() override;

    /// The share of the way to the crack at `allowanceSec` left of `staticTimeSec`.
    static float PressureShare(float allowanceSec, float staticTimeSec);
};

}  // namespace scenes::honeycomb
