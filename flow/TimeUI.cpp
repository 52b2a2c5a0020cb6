/*
 * Takes the fixed step off curRestTime once the StartCountTime listener has set the flag; the
 * listener for the end event does nothing.
 */
#include "flow/TimeUI.h"

#include "framework/EventCenter.h"
#include "platform/core/Time.h"

void TimeUI::Start() {
    EventCenter::AddListener(GameEventType::StartCountTime, CallBack<>(this, &TimeUI::StartCountTime));
    EventCenter::AddListener(GameEventType::CountTimeEndGameOver, CallBack<>(this, &TimeUI::TimeEndGameOver));
    curRestTime = totalTime;
}

void TimeUI::FixedUpdate() {
    if (mIsStartCountTime) curRestTime -= engine::Time::fixedDeltaTime();
}

void TimeUI::StartCountTime() { mIsStartCountTime = true; }

void TimeUI::TimeEndGameOver() {}
