// ClickSensor: turns the player's taps into the tug-of-war's pull direction. It keeps a force of 0
// to 100 that every tap raises and that drains on its own, and a target band that drifts to new
// random goals every two to three seconds, wider and higher the further the rope has moved; while
// the force lies strictly inside the band the player's team pulls, outside it the enemy pulls. It
// draws the force and the band on a vertical gauge of 500 UI units centred on 0.
//
// It works from the moment its scene starts, before the match does, until StopClick.
#pragma once

#include "levels/tug_of_war/TeamMgr.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace TugOfWar {

class ClickSensor : public engine::Component {
public:
    /// The gauge's scale: 0 to 100 drawn over this many UI units, centred on 0.
    static constexpr float kGaugeUnits = 500;
    /// What the band's highlight adds to the span between its two markers, UI units.
    static constexpr float kHighlightExtra = 38;
    /// The share of the remaining distance to its goal that each bound covers per frame.
    static constexpr float kBandDrift = 0.13f;

    engine::Ref<engine::RectTransform> mMid;      // the band's highlight, between the band's markers
    engine::Ref<engine::RectTransform> mSign;     // marker of the force
    engine::Ref<engine::RectTransform> mUpSign;   // marker of the band's upper bound
    engine::Ref<engine::RectTransform> mLowSign;  // marker of the band's lower bound
    engine::Ref<TeamMgr> mTeam;                   // the match, asked how far the rope has moved

private:
    // All on the gauge's scale of 0 to 100.
    float mLower = 30;
    float mUpper = 60;
    float mForce = 10;
    bool mShouldClick = true;  // false once the match is decided: the gauge stays as last drawn
    float mValueTime = 0;      // engine time of the last new band goal, seconds
    float mTimeGap = 2;        // seconds until the next new band goal
    float mUpperGoal = 60;
    float mLowerGoal = 30;

public:
    void Start() override;
    void Update() override;
    void StopClick();

    float Force() const { return mForce; }
    float Lower() const { return mLower; }
    float Upper() const { return mUpper; }
    bool ShouldClick() const { return mShouldClick; }
    /// Where a value of the gauge's scale is drawn: -250 for 0, +250 for 100.
    static float GaugePosition(float value) { return value / 100 * kGaugeUnits - kGaugeUnits / 2; }

private:
    // Tests put the force exactly on a bound, which no tapping can.
    friend struct ClickSensorProbe;

    void Drain();
    void SenceTheClick();
    void RefreshValue();
    void RefreshBar();
    void ModeCheck();
};

}  // namespace TugOfWar
