/*
 * Runs a one-second tick from frame time and writes the remaining time after each tick. Update
 * does nothing without a panel, before play starts or while a result page is set shown.
 */
#include "flow/Timer.h"

#include <fmt/format.h>

#include <cstdlib>

#include "flow/PageShow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {

/// At least two digits with leading zeros, the sign in front: 5 -> "05", -5 -> "-05".
std::string TwoDigits(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

}  // namespace

std::string Timer::TimeText(float seconds) {
    int whole = static_cast<int>(seconds);
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

void Timer::Start() {
    WriteTime();
    panel = MainPanel::Find();
}

void Timer::HideFrame() {
    if (engine::Transform* frame = transform().parent()) frame->gameObject().SetActive(false);
}

void Timer::Update() {
    if (!panel) return;
    if (ShownSelf(panel->_win)) return;
    if (!panel->startGame || ShownSelf(panel->_lose)) return;
    // Tested before the tick, so "00:00" is written in one update and the lose page appears in a
    // later one.
    if (cutDownTime <= 0) {
        isLose = true;
        SetShown(panel->_lose, true);
        HideFrame();
        return;
    }
    intervalTime -= engine::Time::deltaTime();
    if (intervalTime > 0) return;
    // Adding 1 keeps the overshoot: -0.02 becomes 0.98, so ticks do not drift.
    intervalTime += 1;
    cutDownTime -= 1;
    WriteTime();
}

void Timer::WriteTime() {
    if (timer) timer->text = TimeText(cutDownTime);
}
