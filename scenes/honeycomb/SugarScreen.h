// SugarScreen: builds the honeycomb level's screen under the canvas: "SugarUI" with the in-game
// page (clock, carving and pressure bars, warning overlay, release hint, and the begin page over
// them) and the complete and failed pages, their controls bound to SugarUI.
#pragma once

#include "levels/honeycomb/SugarController.h"
#include "levels/honeycomb/SugarUI.h"
#include "platform/core/Transform.h"

namespace scenes::honeycomb {

/// The screen under `canvas`; the in-game page and the begin page show, the result pages are hidden.
SugarHoneycombs::Scripts::SugarUI* BuildSugarScreen(engine::Transform* canvas,
                                                    SugarHoneycombs::Scripts::SugarController* carving);

}  // namespace scenes::honeycomb
