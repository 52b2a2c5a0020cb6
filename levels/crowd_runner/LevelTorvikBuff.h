// LevelTorvikBuff: one gate: once, it adds members to the crowd, takes some off, multiplies it or
// divides it by its coefficient. Added members join within the frame; removed ones leave one by one.
#pragma once

#include "levels/crowd_runner/EBuffType.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

namespace LevelTorvik::Scripts {

class LevelTorvikBuff : public engine::Component {
public:
    /// Seconds between two members a subtracting or dividing gate takes off.
    static constexpr float kRemoveStepSec = 0.02f;

    bool mIsUsed = false;  // the gate has been applied; it applies at most once
    EBuffType mBuffType = EBuffType::Add;
    /// Members added or subtracted, or the multiplier or divisor (a divisor of at least 1).
    int buffCoefficient = 1;

    /// Applies the gate, once.
    void Play();

    void AddPlayer();
    void SubBalloons();
    void MulBalloons();
    void DivBalloons();
    /// One member from the pool joins the crowd, placed at random in a square around `rCenter` whose
    /// half-width is `rInterval` plus 0.01 per member already there, and grows to full size.
    void CreateNewPlayer(engine::Vector3 rCenter, float rInterval);
    /// Takes up to `rAmount` members off the end of the crowd, one every kRemoveStepSec.
    engine::Routine DestroyBalloonListAsync(int rAmount);
};

}  // namespace LevelTorvik::Scripts
