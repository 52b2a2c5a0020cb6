/*
 * Runs the honeycomb countdown and switches the pages around it. GameStart sets the clock going
 * and lets the carving accept presses; physics steps then take time off until the carving ends or
 * the time runs out. The carving in turn calls the warning, hint and result operations, and both
 * result calls stop the clock.
 */
#include "levels/honeycomb/SugarUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/LevelFlow.h"
#include "flow/LevelOutcome.h"
#include "flow/PageShow.h"
#include "levels/honeycomb/SugarController.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace SugarHoneycombs::Scripts {

namespace {

// Hides the global SetShown inside this namespace, so calls that show or hide a panel need the
// leading "::".
void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

}  // namespace

void SugarUI::Awake() {
    // The level's controller calls GameComplete or GameFailed when it ends.
    AddResultPages(*this, CompleteAndFailedPages(*this));
}

void SugarUI::GameStart() {
    mIsWork = true;
    ::SetShown(beginPanel, false);
    if (SugarController* carving = SugarController::Instance()) carving->StartPlay();
    LevelFlow::RequestAds();
}

void SugarUI::FixedUpdate() {
    if (!mIsWork) return;
    // A carved outline stops the clock: the time running out while the shape rises must not fail
    // a level already won.
    if (SugarController* carving = SugarController::Instance(); carving && !carving->mCanControl) {
        mIsWork = false;
        return;
    }
    mCurTime -= engine::Time::fixedDeltaTime();
    if (countTime) countTime->text = TimeText(mCurTime);
    if (mCurTime <= 0) {
        mIsWork = false;
        // The last step can take the time below zero, so the fixed text replaces what TimeText
        // just wrote.
        if (countTime) countTime->text = kTimeUpText;
        // Without this, a finger still down could go on carving and complete the outline behind
        // the failed page.
        if (SugarController* carving = SugarController::Instance()) carving->EndControl();
        GameFailed();
    }
}

std::string SugarUI::TimeText(float seconds) {
    std::string text = fmt::format("{:.2f}", seconds);
    std::replace(text.begin(), text.end(), '.', ' ');
    return text;
}

void SugarUI::OpenWarning() {
    // The carving calls this every frame of an overlong press; without the guard each call would
    // start another flash.
    if (mIsWarning) return;
    mIsWarning = true;
    if (warningPanel)
        mWarningTweener = engine::Tweens::Color(*warningPanel, {1, 1, 1, kWarningAlpha}, kWarningPassSec)
                              .SetLoops(kWarningPasses, engine::LoopType::Yoyo);
}

void SugarUI::CloseWarning() {
    mIsWarning = false;
    if (warningPanel) warningPanel->color = {1, 1, 1, 0};
    mWarningTweener.Kill();
}

void SugarUI::OpenRelease() {
    // Nothing sets the flag again, so later overlong presses flash the warning without the hint.
    if (!mIsFirstRelease) return;
    mIsFirstRelease = false;
    SetShown(release, true);
}

void SugarUI::CloseRelease() { SetShown(release, false); }

void SugarUI::GameFailed() {
    mIsWork = false;
    ::SetShown(gamingPanel, false);
    ::SetShown(failedPanel, true);
}

void SugarUI::GameComplete() {
    mIsWork = false;
    ::SetShown(gamingPanel, false);
    ::SetShown(completePanel, true);
}

void SugarUI::OnRetryBtnClick() { LevelFlow::Retry(); }

void SugarUI::OnNextBtnClick() { LevelFlow::Next(); }

void SugarUI::OnSkipBtnClick() {
    // Skipping this level goes on to the next one even when the video was closed before its reward.
    LevelFlow::ShowRewardAd(CallBack<>(this, &SugarUI::LoadNextLevel), CallBack<>(this, &SugarUI::LoadNextLevel));
}

void SugarUI::LoadCurLevel() { LevelFlow::LoadCurLevel(); }

void SugarUI::LoadNextLevel() { LevelFlow::LoadNextLevel(); }

}  // namespace SugarHoneycombs::Scripts
