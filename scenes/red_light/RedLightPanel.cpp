#include "scenes/red_light/RedLightPanel.h"

#include "scenes/MainPanelScreen.h"

namespace scenes::red_light {

void BuildRedLightPanel() {
    static constexpr MainPanelTexts kTexts{
        "RED LIGHT\nGREEN LIGHT",
        "Reach the red line before the doll catches you moving.",
        "1 / 2\n\nHold anywhere on the screen to run.\nLift your finger to stop.",
        "2 / 2\n\nWhen the song ends, the doll turns around.\nAnyone still moving is eliminated!",
        "You crossed the line in time.",
        "You moved while the doll was watching.",
    };
    BuildMainPanel(&BuildCanvas()->transform(), kTexts);
}

}  // namespace scenes::red_light
