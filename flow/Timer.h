// Timer: the visible level clock of the MainPanel levels; counts down while play runs and shows the lose page at zero.
#pragma once

#include <string>

#include "flow/MainPanel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class Timer : public engine::Component {
public:
    float cutDownTime = 45;           // seconds left
    engine::Ref<engine::Text> timer;  // where the time is written
    float intervalTime = 1;           // seconds of game time until the next one-second tick
    /// Set once the time has run out.
    bool isLose = false;

    void Start() override;
    void Update() override;

    /// "mm:ss" of the whole seconds in `seconds` (fraction dropped toward zero): 75 reads "01:15".
    static std::string TimeText(float seconds);

    /// Hides the clock with the frame it sits in (its parent).
    void HideFrame();

private:
    engine::Ref<MainPanel> panel;  // the component of the object tagged "Panel", found at start

    void WriteTime();
};
