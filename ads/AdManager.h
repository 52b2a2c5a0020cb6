// AdManager: loads and shows the interstitial and rewarded advertisements that the level screens
// ask for through EventCenter, and stops game time while one is on screen.
//
// One manager serves the whole process. The first one created keeps its object across scene loads;
// a manager in a later-loaded scene destroys its own object when it is created, so it never starts
// and never adds listeners: every request reaches the first manager exactly once.
//
// Interstitials are refused for 60 seconds of game time after the manager starts and after each
// refusal for that reason; showing one does not move the reference. Game time stands still while an
// advertisement is on screen, so watching does not count towards the 60 seconds.
//
// A loaded interstitial that cannot be shown reports it through the SDK's failed-to-show
// notification; the manager hears it too (HandleOnAdFailedToShow) and restores game speed 1, as it
// does for the rewarded one, so the game never stays frozen behind an advertisement that is not there.
#pragma once

#include <memory>

#include "framework/CallBack.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdManager : public engine::Component {
public:
    /// The minimum game time between interstitial requests that are not refused.
    static constexpr double kInterstitialIntervalSec = 60;

    static AdManager* Instance() { return mInstance.get(); }

    void Awake() override;
    void Start() override;

    // EventCenter listeners.
    void RequestInterstitialAd();
    void ShowInterstitialAd();
    void RequestRewardAd();
    void ShowRewardAd(CallBack<> rSuccessAction, CallBack<> rFailAction);

    // Interstitial notifications.
    void HandleOnAdLoaded(const engine::Ads::Ad& sender, const engine::Ads::EventArgs& args);
    void HandleOnAdFailedToLoad(const engine::Ads::Ad& sender, const engine::Ads::AdFailedToLoadEventArgs& args);
    void HandleOnAdOpened(const engine::Ads::Ad& sender, const engine::Ads::EventArgs& args);
    void HandleOnAdFailedToShow(const engine::Ads::Ad& sender, const engine::Ads::AdErrorEventArgs& args);
    void HandleOnAdClosed(const engine::Ads::Ad& sender, const engine::Ads::EventArgs& args);

    // Rewarded notifications.
    void HandleRewardedAdLoaded(const engine::Ads::Ad& sender, const engine::Ads::EventArgs& args);
    void HandleRewardedAdFailedToLoad(const engine::Ads::Ad& sender,
                                      const engine::Ads::AdFailedToLoadEventArgs& args);
    void HandleRewardedAdOpening(const engine::Ads::Ad& sender, const engine::Ads::EventArgs& args);
    void HandleRewardedAdFailedToShow(const engine::Ads::Ad& sender, const engine::Ads::AdErrorEventArgs& args);
    void HandleUserEarnedReward(const engine::Ads::Ad& sender, const engine::Ads::Reward& args);
    void HandleRewardedAdClosed(const engine::Ads::Ad& sender, const engine::Ads::EventArgs& args);

private:
    void RequestNetworkInterstitialAd();
    void RequestNetworkRewardAd();
    /// An SDK handler that reaches this manager only while it exists (an advertisement on screen
    /// outlives whoever dropped it).
    template <typename... Args>
    auto Handler(void (AdManager::*handle)(const engine::Ads::Ad&, const Args&...));

    // Process-lived: reads as absent once the manager's object is destroyed.
    static engine::Ref<AdManager> mInstance;
    bool mIsGetReward = false;
    CallBack<> mRewardSuccessAction;
    CallBack<> mRewardFailedAction;
    double mLastTime = 0;  // seconds of game time, on the engine's double clock: a minute of frames is 60 s, not a rounding less
    std::shared_ptr<engine::Ads::InterstitialAd> interstitial;
    std::shared_ptr<engine::Ads::RewardedAd> rewardedAd;
};
