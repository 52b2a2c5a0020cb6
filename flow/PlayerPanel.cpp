/*
 * Drives the heads-up display and result pages of a level. Awake() creates the event bag, finds
 * the elements, wires buttons and bag events, and registers the result pages; from then on the
 * panel reacts to clicks and events. Elements may be null after the search, so each use checks
 * first. Every way out of the level empties the bag before a load is requested, because the
 * callbacks registered here belong to this scene.
 */
#include "flow/PlayerPanel.h"

#include <charconv>
#include <string>

#include "flow/LevelFlow.h"
#include "flow/LevelOutcome.h"
#include "flow/PageShow.h"
#include "framework/GameEventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace {

template <typename T>
T* Element(engine::Transform& found) {
    // The transform is already in hand, so it is returned directly; other types are looked up as
    // components on its object.
    if constexpr (std::is_same_v<T, engine::Transform>)
        return &found;
    else
        return found.gameObject().GetComponent<T>();
}

}  // namespace

// Finds `path` below `under` and yields its T. An object that exists but lacks the wanted
// component is logged just like a missing path, and both give null.
template <typename T>
engine::Ref<T> PlayerPanel::Child(const engine::Ref<engine::Transform>& under, const char* path) {
    if (!under) return nullptr;  // its parent's absence is already logged
    engine::Transform* found = under->Find(path);
    T* element = found ? Element<T>(*found) : nullptr;
    if (!element)
        engine::Debug::LogError("PlayerPanel: no element at '" + std::string(path) + "' under '" + under->path() + "'");
    return element;
}

void PlayerPanel::Awake() {
    // The order matters: the bag is created before Init() registers callbacks in it, and
    // AfterInit() writes to the level text that Init() finds.
    GameEventSystem::Init();
    Init();
    AfterInit();
    engine::Application::set_targetFrameRate(60);
    // The level sends UIGameWin or UIGameFail through the game event bag; the panel answers with these.
    AddResultPages(*this, {
        .read = [this] {
            // Win is tested first, so it is the answer should both titles show; neither
            // UIGameWin() nor UIGameFail() hides the other's page.
            if (Showing(mSuccessHeadTitle)) return LevelOutcome::Win;
            if (Showing(mFailHeadTitle)) return LevelOutcome::Lose;
            return LevelOutcome::None;
        },
        .show = [this](LevelOutcome outcome) { outcome == LevelOutcome::Win ? UIGameWin() : UIGameFail(); },
        .mainControl = [this](LevelOutcome outcome) -> engine::GameObject* {
            const engine::Ref<engine::Button>& control = outcome == LevelOutcome::Win ? mSuccessBtn : mFailBtn;
            return control ? &control->gameObject() : nullptr;
        },
        .adControl = [this]() -> engine::GameObject* {
            return mRewardVideoBtn ? &mRewardVideoBtn->gameObject() : nullptr;
        },
    });
}

void PlayerPanel::Init() {
    // Parents are searched before their children, which take the parent's reference as their
    // starting point. If "bottom/failConfirmBtn" is missing, mFailBtn and mRewardVideoBtn stay
    // null too, with one error logged rather than three.
    const engine::Ref<engine::Transform> self(&transform());
    mStartBtn = Child<engine::Button>(self, "bottom/guideBtn");
    mLevelTitle = Child<engine::Transform>(self, "top/levelTitle");
    mLevelValue = Child<engine::Text>(mLevelTitle, "levelValue");
    mSuccessHeadTitle = Child<engine::Transform>(self, "top/winHeadTitle");
    mSuccessConfirm = Child<engine::Transform>(self, "bottom/winConfirmBtn");
    mFailHeadTitle = Child<engine::Transform>(self, "top/failHeadTile");
    mFailConfirm = Child<engine::Transform>(self, "bottom/failConfirmBtn");
    mSuccessBtn = Child<engine::Button>(mSuccessConfirm, "next");
    mFailBtn = Child<engine::Button>(mFailConfirm, "tryAgain");
    mRewardVideoBtn = Child<engine::Button>(mFailConfirm, "watchVideoRevive");
    mFps = Child<engine::Transform>(self, "top/fps");
    mCoin = Child<engine::Transform>(self, "top/coin");
    mCoinValue = Child<engine::Text>(mCoin, "cointext");
    mStartPanel = Child<engine::Transform>(self, "startPanel");

    if (mCoinValue) mCoinValue->text = "0";

    if (mStartBtn) mStartBtn->onClick.AddListener([this] { OnStartBtnClick(); });
    if (mSuccessBtn) mSuccessBtn->onClick.AddListener([this] { OnNextBtnClick(); });
    if (mFailBtn) mFailBtn->onClick.AddListener([this] { OnRetryBtnClick(); });
    if (mRewardVideoBtn) mRewardVideoBtn->onClick.AddListener([this] { OnReviveBtnClick(); });

    GameEventSystem::RegistEvent(GameEvent::UIGameWin, CallBack<>(this, &PlayerPanel::UIGameWin));
    GameEventSystem::RegistEvent(GameEvent::UIGameFail, CallBack<>(this, &PlayerPanel::UIGameFail));
    GameEventSystem::RegistEvent(GameEvent::HideClick, CallBack<>(this, &PlayerPanel::HideClick));
}

void PlayerPanel::AfterInit() {
    // Build indexes count from 0, so the scene at index 0 reads "LEVEL 1".
    if (mLevelValue)
        mLevelValue->text = "LEVEL " + std::to_string(engine::SceneManager::GetActiveScene().buildIndex + 1);
}

// Only swaps the guide button for the level title; the start event and the advertisement requests
// come from UIGameStart().
void PlayerPanel::OnStartBtnClick() {
    if (mStartBtn) mStartBtn->gameObject().SetActive(false);
    SetShown(mLevelTitle, true);
}

void PlayerPanel::UIGameStart() {
    SetShown(mStartPanel, false);
    LevelFlow::RequestAds();
    GameEventSystem::SendEvent(GameEvent::UIGameStart);
}

// Reached both through the bag and directly from the registered show action, so it still works for
// the latter once the bag has been emptied.
void PlayerPanel::UIGameWin() {
    SetShown(mLevelTitle, false);
    SetShown(mSuccessHeadTitle, true);
    SetShown(mSuccessConfirm, true);
}

void PlayerPanel::UIGameFail() {
    SetShown(mLevelTitle, false);
    SetShown(mFailHeadTitle, true);
    SetShown(mFailConfirm, true);
}

void PlayerPanel::HideClick() { SetShown(mClick, false); }

void PlayerPanel::ShowFps() { SetShown(mFps, true); }

void PlayerPanel::HideFps() { SetShown(mFps, false); }

void PlayerPanel::CoinRefresh() {
    if (!mCoinValue) return;
    const std::string& text = mCoinValue->text;
    long long coins = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), coins);
    // The whole text must be a number: "20" becomes "30", while "20x" stops before the end, counts
    // as 0 and becomes "10". Empty or overflowing text also restarts from 0.
    if (ec != std::errc() || end != text.data() + text.size()) coins = 0;
    mCoinValue->text = std::to_string(coins + 10);
}

void PlayerPanel::OnNextBtnClick() {
    LevelFlow::ShowInterstitialAd();
    // Emptied before the load is requested, so the next scene's panel registers into a bag without
    // this panel's callbacks.
    GameEventSystem::ClearAllEvent();
    LevelFlow::LoadNextLevel();
}

void PlayerPanel::OnRetryBtnClick() {
    LevelFlow::ShowInterstitialAd();
    GameEventSystem::ClearAllEvent();
    LevelFlow::LoadCurLevel();
}

void PlayerPanel::OnReviveBtnClick() {
    // Neither reward action empties the bag itself, so it is done here, ahead of whichever load
    // follows. The two actions travel with the request instead of being registered in the bag, so
    // clearing does not remove them.
    GameEventSystem::ClearAllEvent();
    LevelFlow::ShowRewardAd(CallBack<>(this, &PlayerPanel::LoadNextLevel),
                            CallBack<>(this, &PlayerPanel::LoadCurLevel));
}

void PlayerPanel::LoadNextLevel() { LevelFlow::LoadNextLevel(); }

void PlayerPanel::LoadCurLevel() { LevelFlow::LoadCurLevel(); }
