// BridgeCue: the line under the clock that tells the player what a tap may do, without a sound:
// "TAP A PANE OF THE NEXT ROW" while the hint lies on the first row's panes, and, for a moment
// after a tap on a pane out of reach, "TOO FAR: NEXT ROW ONLY" on red, with a red cross on that
// pane. It shows only while play runs.
#pragma once

#include <vector>

#include "flow/MainPanel.h"
#include "levels/glass_bridge/JumpGlassController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes::glass_bridge {

class BridgeCue : public engine::Component {
public:
    engine::Ref<JumpGlassController> player;
    std::vector<engine::Ref<engine::GameObject>> hints;  // the hint on each pane of the first row
    engine::Ref<engine::GameObject> plate;               // the line's plate, shown while it has something to say
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Transform> crossAt;  // moved to the centre of the pane that was out of reach
    engine::Ref<engine::GameObject> cross;   // below it, laid on that pane's top

    static constexpr const char* kHint = "TAP A PANE OF THE NEXT ROW";
    static constexpr const char* kTooFar = "TOO FAR: NEXT ROW ONLY";
    /// How long the "too far" cue stays, seconds.
    static constexpr float kTooFarSec = 1.5f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<MainPanel> panel;
    int tapsAnswered = 0;  // out-of-reach taps already answered
    float tooFarLeftSec = 0;

    bool HintShows() const;
};

}  // namespace scenes::glass_bridge
