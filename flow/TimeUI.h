// TimeUI: a display-less countdown that runs once EventCenter broadcasts StartCountTime.
//
// Nothing in the game broadcasts StartCountTime or CountTimeEndGameOver, so it stays idle unless a
// sender is added. Its listeners stay in the event center after its scene unloads; they are bound
// to this component and skipped once it is destroyed.
#pragma once

#include "platform/core/Component.h"

class TimeUI : public engine::Component {
public:
    float totalTime = 30;   // seconds to start from
    float curRestTime = 0;  // seconds left; not clamped at 0

    void Start() override;
    void FixedUpdate() override;

    void StartCountTime();
    void TimeEndGameOver();

private:
    bool mIsStartCountTime = false;
};
