// The simulated advertising SDK, driven through the headless engine with deterministic policies.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Time.h"
#include "support/HeadlessTest.h"
#include "ads/AdPolicyForTests.h"

namespace Ads = engine::Ads;
using testing_support::HeadlessTest;

namespace {

/// Subscribes to every notification of an advertisement and records them in order.
struct Recorder {
    std::vector<std::string> events;

    // The handlers capture a pointer to this recorder, so it has to stay in place and outlive the
    // notifications of the ads it watches. AdSdkTest holds it as a fixture member for that reason.
    // Several ads can share it, and their events then interleave in order of arrival.
    void Watch(Ads::Ad& ad) {
        ad.OnAdLoaded += [this](const Ads::Ad&, const Ads::EventArgs&) { events.push_back("loaded"); };
        ad.OnAdFailedToLoad += [this](const Ads::Ad&, const Ads::AdFailedToLoadEventArgs& e) {
            events.push_back("failed to load: " + e.message);
        };
        ad.OnAdOpening += [this](const Ads::Ad&, const Ads::EventArgs&) { events.push_back("opening"); };
        ad.OnAdFailedToShow += [this](const Ads::Ad&, const Ads::AdErrorEventArgs& e) {
            events.push_back("failed to show: " + e.message);
        };
        ad.OnAdClosed += [this](const Ads::Ad&, const Ads::EventArgs&) { events.push_back("closed"); };
    }
    void Watch(Ads::RewardedAd& ad) {
        // The cast selects the overload for the base class. Passing ad as it is would pick this
        // same overload again and recurse without end.
        Watch(static_cast<Ads::Ad&>(ad));
        ad.OnUserEarnedReward += [this](const Ads::Ad&, const Ads::Reward& r) {
            // The amount is cut to a whole number, which gives short texts such as "reward: 10
            // coins".
            events.push_back("reward: " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
        };
    }
};

class AdSdkTest : public HeadlessTest {
protected:
    Ads::AdService& Service() { return Ads::MobileAds::service(); }


    // Loads under the policy in force at the call, so UseAdPolicy has to come first. The single
    // frame stepped here is enough for the outcome while latency is 0. The outcome is not checked:
    // under "nofill" the returned ad is simply not loaded.
    template <typename AdType>
    std::shared_ptr<AdType> LoadedAd() {
        auto ad = AdType::Create("sim-rewarded-1");
        recorder.Watch(*ad);
        ad->LoadAd(Ads::AdRequest{});
        Step();
        return ad;
    }

    /// A fresh engine for the next case of a table.
    void Restart() {
        HeadlessTest::SetUp();
        // The recorder belongs to the fixture and not to the engine, so setting the engine up
        // again would leave the events of the previous case in it.
        recorder.events.clear();
    }

    Recorder recorder;
};

using Events = std::vector<std::string>;

TEST_F(AdSdkTest, ALoadCompletesAtTheStartOfTheNextFrameNeverInsideLoadAd) {
    auto ad = Ads::InterstitialAd::Create("sim-interstitial-1");
    recorder.Watch(*ad);
    ad->LoadAd(Ads::AdRequest{});
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(ad->IsLoaded());
    Step();
    EXPECT_EQ(recorder.events, Events{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdSdkTest, ALoadWithoutFillReportsTheNetworksMessage) {
    UseAdPolicy("nofill");
    auto ad = LoadedAd<Ads::InterstitialAd>();
    EXPECT_EQ(recorder.events, Events{"failed to load: No fill."});
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdSdkTest, ASecondLoadSupersedesTheFirstWhoseOutcomeIsDiscarded) {
    auto ad = Ads::RewardedAd::Create("sim-rewarded-1");
    recorder.Watch(*ad);
    ad->LoadAd(Ads::AdRequest{});
    // The policy changes between the two loads, so the recorded event tells which one was
    // answered: the first was requested under a policy that fills, the second is refused. Stepping
    // three frames leaves room for a stray outcome of the first to show up.
    UseAdPolicy("nofill");
    ad->LoadAd(Ads::AdRequest{});
    Step(3);
    EXPECT_EQ(recorder.events, Events{"failed to load: No fill."});
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdSdkTest, AnInterstitialStaysOnScreenForItsDurationInRealFrameTimeWhileGameTimeIsFrozen) {
    UseAdPolicy("duration=2");
    auto ad = LoadedAd<Ads::InterstitialAd>();
    // Time is frozen only after LoadedAd has stepped its frame. Game time therefore ends at
    // exactly one kFrame, although two seconds of frames follow.
    engine::Time::set_timeScale(0);
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a shown advertisement is used up";
    ASSERT_TRUE(Service().showing());
    EXPECT_EQ(Service().showing()->format, Ads::AdFormat::Interstitial);
    // An interstitial has no reward, so the countdown is empty rather than zero.
    EXPECT_FALSE(Service().showing()->secondsUntilReward);

    Simulate(1.9);
    EXPECT_EQ(recorder.events, (Events{"loaded", "opening"}));
    EXPECT_NEAR(Service().showing()->secondsOnScreen, 1.9f, 0.02f);
    Simulate(0.1);
    EXPECT_FALSE(Service().showing());
    // After 1.9 + 0.1 = 2 seconds the showing is over; this further frame lets the close
    // notification reach the handlers.
    Step();
    EXPECT_EQ(recorder.events, (Events{"loaded", "opening", "closed"}));
    EXPECT_EQ(engine::Time::time(), static_cast<float>(kFrame)) << "only the load frame advanced game time";
}

TEST_F(AdSdkTest, ARewardedShowingGrantsTheRewardAtItsTimeThenCloses) {
    UseAdPolicy("reward_at=1,duration=3");
    auto ad = LoadedAd<Ads::RewardedAd>();
    ad->Show();
    Simulate(0.5);
    // A reward due at 1 second has 0.5 left after half a second on screen.
    EXPECT_NEAR(*Service().showing()->secondsUntilReward, 0.5f, 1e-4);
    Simulate(0.5);
    EXPECT_TRUE(Service().showing()->rewardEarned);
    Step();
    EXPECT_EQ(recorder.events, (Events{"loaded", "opening", "reward: 10 coins"}));
    // One second and one extra frame have passed, so 2 more seconds run just beyond the duration
    // of 3 and the close arrives without another Step.
    Simulate(2);
    EXPECT_EQ(recorder.events, (Events{"loaded", "opening", "reward: 10 coins", "closed"}));
}

TEST_F(AdSdkTest, TheDefaultRewardComesAtTheEndJustBeforeTheClose) {
    auto ad = LoadedAd<Ads::RewardedAd>();
    ad->Show();
    // With no reward_at in the policy the reward falls due at the full duration. For 5 seconds,
    // nothing has happened at 4.9, and by 5.1 both the reward and the close are in, in that order.
    Simulate(Ads::MobileAds::policy().durationSec - 0.1);
    EXPECT_EQ(recorder.events, (Events{"loaded", "opening"}));
    Simulate(0.2);
    EXPECT_EQ(recorder.events, (Events{"loaded", "opening", "reward: 10 coins", "closed"}));
}

TEST_F(AdSdkTest, ThePlayerClosingBeforeTheRewardTimeGetsNoReward) {
    UseAdPolicy("reward_at=4,duration=5");
    Service().set_autoClose(false);
    auto ad = LoadedAd<Ads::RewardedAd>();
    ad->Show();
    // Ten seconds is twice the duration, so with auto-close on the ad would be gone. The reward at
    // 4 seconds is earned all the same.
    Simulate(10);
    ASSERT_TRUE(Service().showing()) << "without auto-close only the player closes it";
    EXPECT_TRUE(Service().showing()->rewardEarned);

    auto second = LoadedAd<Ads::RewardedAd>();  // the first is still on screen
    // The first ad has to leave the screen before the second can be shown. Both report to the one
    // recorder, which is why the first "closed" stands between "loaded" and the second "opening".
    Service().CloseShowingAd();
    second->Show();
    Step();
    // Together with the frame just stepped this stays short of the reward at 4 seconds, so the
    // close that follows comes without one.
    Simulate(3.9);
    Service().CloseShowingAd();
    Step();
    EXPECT_EQ(recorder.events,
              (Events{"loaded", "opening", "reward: 10 coins", "loaded", "closed", "opening", "closed"}));
}

TEST_F(AdSdkTest, ShowFailsWithAMessageWhenNothingCanBeShown) {
    struct Case {
        const char* what;
        const char* policy;
        bool load;
        bool anotherOnScreen;
        const char* expected;
    };
    const Case cases[] = {
        {"never loaded", "fill", false, false, "failed to show: The ad is not ready."},
        {"load failed", "nofill", true, false, "failed to show: The ad is not ready."},
        {"another on screen", "fill", true, true, "failed to show: Another ad is already showing."},
        {"policy fails it", "failshow", true, false, "failed to show: The ad failed to show."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own engine; otherwise the ad left on screen by the third case would
        // block the fourth.
        Restart();
        UseAdPolicy(c.policy);
        std::shared_ptr<Ads::InterstitialAd> other;
        if (c.anotherOnScreen) {
            // This ad is not watched, so its own events stay out of the recorder.
            other = Ads::InterstitialAd::Create("sim-interstitial-1");
            other->LoadAd(Ads::AdRequest{});
            Step();
            other->Show();
        }
        auto ad = Ads::InterstitialAd::Create("sim-interstitial-1");
        recorder.Watch(*ad);
        if (c.load) ad->LoadAd(Ads::AdRequest{});
        Step();
        // Drops the outcome of the load, leaving only what Show causes. The failure is expected
        // one frame later, not from inside Show.
        recorder.events.clear();
        ad->Show();
        EXPECT_TRUE(recorder.events.empty());
        Step();
        EXPECT_EQ(recorder.events, Events{c.expected});
        EXPECT_EQ(Service().showing().has_value(), c.anotherOnScreen);
    }
}

TEST_F(AdSdkTest, AnAdDroppedWhileOnScreenStaysThereAndStillReportsItsClose) {
    UseAdPolicy("duration=1");
    // The counter is shared with the handler by value, so it stays valid after the block has
    // released the ad.
    auto closed = std::make_shared<int>(0);
    {
        auto ad = LoadedAd<Ads::RewardedAd>();
        ad->OnAdClosed += [closed](const Ads::Ad&, const Ads::EventArgs&) { ++*closed; };
        ad->Show();
    }
    EXPECT_TRUE(Service().showing());
    // The extra 0.1 second past the duration leaves frames for the close to be delivered.
    Simulate(1.1);
    EXPECT_EQ(*closed, 1);
    EXPECT_FALSE(Service().showing());
}

TEST_F(AdSdkTest, AnAdDroppedWithItsLoadOutcomeQueuedIsSafelyForgotten) {
    auto loaded = std::make_shared<int>(0);
    {
        auto ad = Ads::InterstitialAd::Create("sim-interstitial-1");
        ad->OnAdLoaded += [loaded](const Ads::Ad&, const Ads::EventArgs&) { ++*loaded; };
        ad->LoadAd(Ads::AdRequest{});  // latency 0: the outcome is already queued for the main thread
    }
    Step(2);
    EXPECT_EQ(*loaded, 0);
}

TEST_F(AdSdkTest, InitializeCompletesOnTheNextFrame) {
    int completed = 0;
    Ads::MobileAds::Initialize([&](const Ads::InitializationStatus&) { ++completed; });
    EXPECT_EQ(completed, 0);
    // The callback refers to a local variable, so it has to run before the test returns.
    Step();
    EXPECT_EQ(completed, 1);
}

}  // namespace
