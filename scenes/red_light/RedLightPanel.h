// RedLightPanel: builds the red-light level's canvas: the clock, the doll's light banner and song
// bar, the "YOU" tag over the player's contestant, the shot's flash over the screen, then the start
// page, the two-page tips and the win and lose pages under the object tagged "Panel" that carries
// MainPanel.
#pragma once

#include "levels/red_light/GhostConrtoller.h"
#include "platform/core/GameObject.h"

namespace scenes::red_light {

/// What the scene wires to the rest of the level.
struct RedLightScreen {
    engine::GameObject* shotFlash;  // over the screen, shown by the soldiers' shots
};

/// The canvas, with the banner and the song bar that show what `ghost` is doing, and the tag
/// that marks the `player`'s contestant.
RedLightScreen BuildRedLightPanel(GhostConrtoller* ghost, engine::Transform* player);

}  // namespace scenes::red_light
