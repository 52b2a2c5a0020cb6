/*
 * Turns level moves into scene loads by build index, and advertisement steps into EventCenter
 * broadcasts; it keeps no state, so each call works from the scene active at that moment.
 */
#include "flow/LevelFlow.h"

#include "framework/EventCenter.h"
#include "platform/core/SceneManager.h"

namespace LevelFlow {

int NextLevelIndex() {
    int index = engine::SceneManager::GetActiveScene().buildIndex;
    // Wraps at the end of the list: with 5 scenes, index 3 gives 4 and index 4 gives 0.
    return index + 1 == engine::SceneManager::sceneCountInBuildSettings() ? 0 : index + 1;
}

void LoadCurLevel() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex); }

void LoadNextLevel() { engine::SceneManager::LoadScene(NextLevelIndex()); }

void RequestAds() {
    EventCenter::Broadcast(GameEventType::RequestInterstitialAd);
    EventCenter::Broadcast(GameEventType::RequestRewardAd);
}

void ShowInterstitialAd() { EventCenter::Broadcast(GameEventType::ShowInterstitialAd); }

void ShowRewardAd(CallBack<> onRewarded, CallBack<> onNotRewarded) {
    // Both callbacks have the same type, so swapping them would still compile but reverse the two
    // outcomes.
    EventCenter::Broadcast<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, std::move(onRewarded),
                                                   std::move(onNotRewarded));
}

void Retry() {
    LoadCurLevel();
    ShowInterstitialAd();
}

void Next() {
    LoadNextLevel();
    ShowInterstitialAd();
}

}  // namespace LevelFlow
