// SugarUI: the honeycomb level's screen: the begin page, the in-game page with its 60-second
// countdown, the flashing warning and the release hint, and the complete and failed pages.
//
// The carving (SugarController) calls its warning, hint and result operations; its controls are
// bound to GameStart and the three result buttons by the scene builder.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SugarHoneycombs::Scripts {

class SugarUI : public engine::Component {
public:
    /// Seconds on the clock when the level starts.
    static constexpr float kCountdownSec = 60;
    /// The warning flash: towards white at this alpha, this long a pass, this many passes back and forth.
    static constexpr float kWarningAlpha = 0.8f, kWarningPassSec = 0.35f;
    static constexpr int kWarningPasses = 10;

    engine::Ref<engine::GameObject> beginPanel;     // begin page with the start control
    engine::Ref<engine::GameObject> gamingPanel;    // in-game page, holding the countdown
    engine::Ref<engine::GameObject> failedPanel;    // failed page
    engine::Ref<engine::GameObject> completePanel;  // complete page
    engine::Ref<engine::Text> countTime;            // the countdown

private:
    float mCurTime = kCountdownSec;  // remaining seconds
    bool mIsWork = false;            // the countdown runs

public:
    engine::Ref<engine::Image> warningPanel;  // full-screen warning overlay; its colour is animated

private:
    bool mIsWarning = false;        // the flash runs
    engine::Tween mWarningTweener;  // the running flash

public:
    engine::Ref<engine::Image> release;  // the hint asking the player to lift the finger

private:
    bool mIsFirstRelease = true;  // the hint has not been shown yet in this scene

public:
    /// The begin page's start control: the countdown starts and both advertisements load.
    void GameStart();
    /// Load the level again, then ask for an interstitial.
    void OnRetryBtnClick();
    /// Load the next level, then ask for an interstitial.
    void OnNextBtnClick();
    /// Ask for a rewarded video; when it closes the next level loads, reward earned or not.
    void OnSkipBtnClick();

    void OpenWarning();
    void CloseWarning();
    /// Shows the release hint, the first time only.
    void OpenRelease();
    void CloseRelease();
    void GameFailed();
    void GameComplete();

    void Awake() override;
    void FixedUpdate() override;

    /// The countdown as shown: two decimals, the decimal point a space ("12 50", "9 25").
    static std::string TimeText(float seconds);
    /// The text shown once the time is up.
    static constexpr const char* kTimeUpText = "00 00";

private:
    void LoadCurLevel();
    void LoadNextLevel();
};

}  // namespace SugarHoneycombs::Scripts
