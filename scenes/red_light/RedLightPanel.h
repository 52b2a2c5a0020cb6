// RedLightPanel: builds the red-light level's canvas: the clock, the doll's light banner, the
// shot's flash over the screen, then the start page, the two-page tips and the win and lose pages
// under the object tagged "Panel" that carries MainPanel.
#pragma once

#include "levels/red_light/GhostConrtoller.h"
#include "platform/core/GameObject.h"

namespace scenes::red_light {

/// What the scene wires to the rest of the level.
struct RedLightScreen {
    engine::GameObject* shotFlash;  // over the screen, shown by the soldiers' shots
};

/// The canvas, with the banner that shows what `ghost` is doing.
RedLightScreen BuildRedLightPanel(GhostConrtoller* ghost);

}  // namespace scenes::red_light
