// RedLightPanel: builds the red-light level's canvas: the start page, the two-page tips and the
// win and lose pages, under the object tagged "Panel" that carries MainPanel.
#pragma once

namespace scenes::red_light {

void BuildRedLightPanel();

}  // namespace scenes::red_light
