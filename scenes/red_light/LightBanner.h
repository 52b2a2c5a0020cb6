// LightBanner: tells the player what the doll is doing without a sound: "GREEN LIGHT" on green while
// it sings and while it turns away again, "RED LIGHT" on red from the end of its song until its
// watch is over. It shows only while play runs.
#pragma once

#include "flow/MainPanel.h"
#include "levels/red_light/GhostConrtoller.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes::red_light {

class LightBanner : public engine::Component {
public:
    engine::Ref<GhostConrtoller> ghost;
    engine::Ref<engine::GameObject> plate;  // the banner, shown while play runs
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> text;

    static constexpr const char* kGreen = "GREEN LIGHT: RUN";
    static constexpr const char* kTurning = "RED LIGHT: STOP!";
    static constexpr const char* kWatching = "RED LIGHT: FREEZE!";

    void Start() override;
    void Update() override;

private:
    engine::Ref<MainPanel> panel;
};

}  // namespace scenes::red_light
