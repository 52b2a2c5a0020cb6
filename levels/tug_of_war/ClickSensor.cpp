#include "levels/tug_of_war/ClickSensor.h"

#include <algorithm>

#include "framework/GameEventSystem.h"
#include "platform/core/Input.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace TugOfWar {

namespace {

void SetY(engine::RectTransform& rect, float y) { rect.anchoredPosition.y = y; }

}  // namespace

void ClickSensor::Start() {
    GameEventSystem::RegistEvent(GameEvent::StopClick, CallBack<>(this, &ClickSensor::StopClick));
}

void ClickSensor::StopClick() { mShouldClick = false; }

void ClickSensor::Update() {
    if (!mShouldClick) return;
    Drain();
    SenceTheClick();
    RefreshValue();
    RefreshBar();
    ModeCheck();
}

void ClickSensor::Drain() {
    // 12 a second at no force, 57 at full force.
    mForce = std::max(0.0f, mForce - engine::Time::deltaTime() * (mForce / 100 * 45 + 12));
}

void ClickSensor::SenceTheClick() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    GameEventSystem::SendEvent(GameEvent::AddForce);
    // 7 at no force, up to 27 near the top.
    mForce = std::min(100.0f, mForce + (mForce / 100 * 20 + 7));
}

void ClickSensor::RefreshValue() {
    if (engine::Time::time() - mValueTime > mTimeGap) {
        float z = mTeam ? mTeam->GetTeamZ() : 0;
        if (z > 5 || z < -5) z = 5;  // beyond either end the band is drawn as for a team 5 behind
        mValueTime = engine::Time::time();
        mTimeGap = engine::Random::Range(2.0f, 3.0f);
        if (z <= 0) {
            // Holding or gaining ground: a low band, wider the more ground gained.
            mLowerGoal = engine::Random::Range(5.0f, 30.0f);
            mUpperGoal = mLowerGoal + engine::Random::Range(10.0f, 40.0f) + 3 * -z;
        } else {
            // Losing ground: a high band, wider the more ground lost.
            mLowerGoal = 50 + engine::Random::Range(5.0f, 20.0f);
            mUpperGoal = mLowerGoal + engine::Random::Range(10.0f, 40.0f) + 3 * z;
        }
    }
    mUpper = engine::Mathf::Lerp(mUpper, mUpperGoal, kBandDrift);
    mLower = engine::Mathf::Lerp(mLower, mLowerGoal, kBandDrift);
}

void ClickSensor::RefreshBar() {
    if (!mSign || !mUpSign || !mLowSign || !mMid) return;
    SetY(*mSign, GaugePosition(mForce));
    SetY(*mUpSign, GaugePosition(mUpper));
    SetY(*mLowSign, GaugePosition(mLower));
    float up = mUpSign->anchoredPosition.y, low = mLowSign->anchoredPosition.y;
    mMid->sizeDelta.y = up - low + kHighlightExtra;
    SetY(*mMid, (up + low) * 0.5f);
}

void ClickSensor::ModeCheck() {
    if (mForce < mLower || mForce > mUpper) {
        GameEventSystem::SendEvent(GameEvent::PlayerMode);
        GameEventSystem::SendEvent(GameEvent::StopForce);
    } else if (mLower < mForce && mForce < mUpper) {
        GameEventSystem::SendEvent(GameEvent::EnemyMode);
        GameEventSystem::SendEvent(GameEvent::ResumeForce);
    }
    // Exactly on a bound: nothing this frame; the last pull goes on.
}

}  // namespace TugOfWar
