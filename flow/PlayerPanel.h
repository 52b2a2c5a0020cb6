// PlayerPanel: the heads-up and result panel of the tug-of-war and marbles levels: level number,
// coin counter, start, win and fail pages, driven by the game event bag.
//
// When it is created, before anything in its scene starts, it creates the game event bag, finds its
// elements at fixed child paths, registers UIGameWin, UIGameFail and HideClick and asks for 60
// frames per second. It moves the player on by the level flow rules, with its own order: the
// interstitial is asked for before the load, and the bag is emptied before every load (and before
// the rewarded request) so that the next scene starts with no stale callbacks. The rewarded video
// is offered on the fail page only, as the revive button.
//
// An element missing from the scene is logged as an error when the panel is created and skipped
// from then on. The win page (mSuccessHeadTitle) and the fail page (mFailHeadTitle) are what
// CurrentLevelOutcome() reads as Win and Lose. The revive button's actions are bound to the panel,
// so they are skipped should its scene be gone when the video closes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class PlayerPanel : public engine::Component {
    // Fields in declaration order. Found at these child paths when the panel is created (a missing
    // one is logged and skipped).
    engine::Ref<engine::Button> mStartBtn;             // "bottom/guideBtn"
    engine::Ref<engine::Transform> mLevelTitle;        // "top/levelTitle"
    engine::Ref<engine::Text> mLevelValue;             // "levelValue" under mLevelTitle
    engine::Ref<engine::Transform> mSuccessHeadTitle;  // "top/winHeadTitle"
    engine::Ref<engine::Transform> mSuccessConfirm;    // "bottom/winConfirmBtn"
    engine::Ref<engine::Transform> mFailHeadTitle;     // "top/failHeadTile"
    engine::Ref<engine::Transform> mFailConfirm;       // "bottom/failConfirmBtn"
    engine::Ref<engine::Button> mSuccessBtn;           // "next" under mSuccessConfirm
    engine::Ref<engine::Button> mFailBtn;              // "tryAgain" under mFailConfirm
    engine::Ref<engine::Button> mRewardVideoBtn;       // "watchVideoRevive" under mFailConfirm
    engine::Ref<engine::Transform> mFps;               // "top/fps"
    engine::Ref<engine::Transform> mCoin;              // "top/coin"
    engine::Ref<engine::Text> mCoinValue;              // "cointext" under mCoin

public:
    /// The tap hint of the tug-of-war level; set by the scene builder.
    engine::Ref<engine::Transform> mClick;

private:
    engine::Ref<engine::Transform> mStartPanel;  // "startPanel"

public:
    void Awake() override;

    /// Start of play, bound by the scene builder to a control of the start panel: hides the start
    /// panel, asks for both advertisements and fires UIGameStart in the game event bag.
    void UIGameStart();

private:
    void Init();
    void AfterInit();

    // Game event bag callbacks.
    void UIGameWin();
    void UIGameFail();
    void HideClick();

    // Nothing in the game calls these three.
    void ShowFps();
    void HideFps();
    /// Adds 10 to the coin text (read as a decimal integer; text that is not one counts as 0).
    void CoinRefresh();

    // Button handlers.
    void OnStartBtnClick();
    void OnNextBtnClick();
    void OnRetryBtnClick();
    void OnReviveBtnClick();

    // The rewarded video's actions, skipped should the panel be gone when the video closes.
    void LoadNextLevel();
    void LoadCurLevel();

    template <typename T>
    engine::Ref<T> Child(const engine::Ref<engine::Transform>& under, const char* path);
};
