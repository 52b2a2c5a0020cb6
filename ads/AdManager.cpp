/*
 * Turns game events into advertisement loads and showings, and stops game time during a showing. A
 * request event creates a new ad object, attaches the handlers and starts loading; a later show
 * event displays it if it has loaded. The SDK's notifications come back through Handler to the
 * Handle methods, which set the time scale to 1 when a showing ends or fails. For a rewarded ad,
 * mIsGetReward carries the outcome from the reward notification to the close notification, which
 * picks one of the two stored callbacks.
 */
#include "ads/AdManager.h"

#include <fmt/format.h>

#include "ads/AdSettings.h"
#include "framework/EventCenter.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Ads = engine::Ads;
using engine::Debug::Log;

engine::Ref<AdManager> AdManager::mInstance;

void AdManager::Awake() {
    // mInstance reads as absent once its object is destroyed, so a manager that wakes after that
    // takes over the role.
    if (mInstance) {
        engine::Destroy(&gameObject());  // before the frame ends: this manager never starts
        return;
    }
    mInstance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AdManager::Start() {
    EventCenter::AddListener(GameEventType::RequestInterstitialAd, {this, &AdManager::RequestInterstitialAd});
    EventCenter::AddListener(GameEventType::ShowInterstitialAd, {this, &AdManager::ShowInterstitialAd});
    EventCenter::AddListener(GameEventType::RequestRewardAd, {this, &AdManager::RequestRewardAd});
    EventCenter::AddListener<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, {this, &AdManager::ShowRewardAd});
    mLastTime = engine::Time::timeAsDouble();
    Ads::MobileAds::Initialize([](const Ads::InitializationStatus&) {});
}

// Args is deduced from the method passed in: HandleOnAdClosed gives EventArgs. The lambda tests
// its Ref at each call, so a notification that arrives after the manager is destroyed is dropped.
// The return type is deduced too, so this definition has to stand above the methods that use it.
template <typename... Args>
auto AdManager::Handler(void (AdManager::*handle)(const Ads::Ad&, const Args&...)) {
    return [self = engine::Ref<AdManager>(this), handle](const Ads::Ad& sender, const Args&... args) {
        if (self) (self.get()->*handle)(sender, args...);
    };
}

void AdManager::RequestInterstitialAd() { RequestNetworkInterstitialAd(); }

void AdManager::RequestNetworkInterstitialAd() {
    interstitial = Ads::InterstitialAd::Create(AdSettings::Current().interstitialUnitId);
    // Handlers go on before LoadAd, so the load's outcome finds them attached.
    interstitial->OnAdLoaded += Handler(&AdManager::HandleOnAdLoaded);
    interstitial->OnAdFailedToLoad += Handler(&AdManager::HandleOnAdFailedToLoad);
    interstitial->OnAdOpening += Handler(&AdManager::HandleOnAdOpened);
    interstitial->OnAdFailedToShow += Handler(&AdManager::HandleOnAdFailedToShow);
    interstitial->OnAdClosed += Handler(&AdManager::HandleOnAdClosed);
    interstitial->LoadAd(Ads::AdRequest{});
}

void AdManager::ShowInterstitialAd() {
    // A refusal moves the reference to now: with a start at 0 s, requests at 50 s and 100 s are
    // both refused, and the next one can pass from 160 s on.
    if (engine::Time::timeAsDouble() - mLastTime < kInterstitialIntervalSec) {
        mLastTime = engine::Time::timeAsDouble();
        // The game-time reading as every other line shows it.
        Log(fmt::format("插页广告间隔未满一分钟，不播放广告 当前时间为：{}", static_cast<float>(mLastTime)));
        return;
    }
    // mLastTime is untouched here, so a request turned down for want of a loaded ad starts no new
    // wait.
    if (!interstitial || !interstitial->IsLoaded()) {
        Log("没有插页广告展示");
        return;
    }
    Log("展示插页广告");
    // Time stops before Show, so a handler that runs during the call has the last word on the time
    // scale.
    engine::Time::set_timeScale(0);
    interstitial->Show();
}

void AdManager::RequestRewardAd() { RequestNetworkRewardAd(); }

void AdManager::RequestNetworkRewardAd() {
    rewardedAd = Ads::RewardedAd::Create(AdSettings::Current().rewardedUnitId);
    rewardedAd->OnAdLoaded += Handler(&AdManager::HandleRewardedAdLoaded);
    rewardedAd->OnAdFailedToLoad += Handler(&AdManager::HandleRewardedAdFailedToLoad);
    rewardedAd->OnAdOpening += Handler(&AdManager::HandleRewardedAdOpening);
    rewardedAd->OnAdFailedToShow += Handler(&AdManager::HandleRewardedAdFailedToShow);
    rewardedAd->OnUserEarnedReward += Handler(&AdManager::HandleUserEarnedReward);
    rewardedAd->OnAdClosed += Handler(&AdManager::HandleRewardedAdClosed);
    rewardedAd->LoadAd(Ads::AdRequest{});
}

void AdManager::ShowRewardAd(CallBack<> rSuccessAction, CallBack<> rFailAction) {
    mRewardSuccessAction = std::move(rSuccessAction);
    mRewardFailedAction = std::move(rFailAction);
    if (!rewardedAd || !rewardedAd->IsLoaded()) {
        Log("没有激励广告展示");
        return;
    }
    // Cleared for each showing; otherwise a reward earned in an earlier one would count for this
    // one too.
    mIsGetReward = false;
    Log("展示激励广告");
    engine::Time::set_timeScale(0);
    rewardedAd->Show();
}

void AdManager::HandleOnAdLoaded(const Ads::Ad&, const Ads::EventArgs&) { Log("HandleAdLoaded event received"); }

void AdManager::HandleOnAdFailedToLoad(const Ads::Ad&, const Ads::AdFailedToLoadEventArgs&) {
    engine::Time::set_timeScale(1);
    Log("HandleFailedToReceiveAd event received with message: ");
}

void AdManager::HandleOnAdOpened(const Ads::Ad&, const Ads::EventArgs&) { Log("HandleAdOpened event received"); }

void AdManager::HandleOnAdFailedToShow(const Ads::Ad&, const Ads::AdErrorEventArgs& args) {
    engine::Time::set_timeScale(1);
    Log("HandleAdFailedToShow event received with message: " + args.message);
}

void AdManager::HandleOnAdClosed(const Ads::Ad&, const Ads::EventArgs&) {
    engine::Time::set_timeScale(1);
    Log("插页广告关闭。。。");
}

void AdManager::HandleRewardedAdLoaded(const Ads::Ad&, const Ads::EventArgs&) {
    Log("HandleRewardedAdLoaded event received");
}

void AdManager::HandleRewardedAdFailedToLoad(const Ads::Ad&, const Ads::AdFailedToLoadEventArgs&) {
    engine::Time::set_timeScale(1);
    Log("HandleRewardedAdFailedToLoad event received with message: ");
}

void AdManager::HandleRewardedAdOpening(const Ads::Ad&, const Ads::EventArgs&) {
    Log("HandleRewardedAdOpening event received");
}

void AdManager::HandleRewardedAdFailedToShow(const Ads::Ad&, const Ads::AdErrorEventArgs& args) {
    engine::Time::set_timeScale(1);
    Log("HandleRewardedAdFailedToShow event received with message: " + args.message);
}

// Only records the reward; the success callback waits until the ad closes.
void AdManager::HandleUserEarnedReward(const Ads::Ad&, const Ads::Reward& args) {
    mIsGetReward = true;
    Log(fmt::format("HandleRewardedAdRewarded event received for {} {}", args.amount, args.type));
}

void AdManager::HandleRewardedAdClosed(const Ads::Ad&, const Ads::EventArgs&) {
    if (mIsGetReward)
        mRewardSuccessAction();
    else
        mRewardFailedAction();
    engine::Time::set_timeScale(1);
    Log("激励广告关闭。。。");
}
