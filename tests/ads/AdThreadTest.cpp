// The SDK's threads: loads complete on the worker, handlers run on the main thread only, and
// nothing outlives the advertisement or the engine it belongs to. Run under ThreadSanitizer by
// scripts/tsan.sh.
#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "support/HeadlessTest.h"

namespace Ads = engine::Ads;
using testing_support::HeadlessTest;

namespace {

class AdThreadTest : public HeadlessTest {
protected:
    void UseLatency(float seconds) {
        Ads::AdPolicy policy;
        policy.latencySec = seconds;
        Ads::MobileAds::SetPolicy(policy);
    }
    /// A frame, with a flag that tells handlers they run inside it.
    void Frame() {
        insideFrame = true;
        Step();
        insideFrame = false;
    }

    bool insideFrame = false;
};

TEST_F(AdThreadTest, NotificationsFromTheWorkerReachTheirHandlersOnTheMainThreadInsideAFrame) {
    UseLatency(0.002f);
    const std::thread::id mainThread = std::this_thread::get_id();
    int delivered = 0;
    int offMainThread = 0;
    int outsideFrame = 0;
    auto check = [&](const Ads::Ad&, const Ads::EventArgs&) {
        ++delivered;
        if (std::this_thread::get_id() != mainThread) ++offMainThread;
        if (!insideFrame) ++outsideFrame;
    };

    std::vector<std::shared_ptr<Ads::Ad>> ads;
    for (int round = 0; round < 20; ++round) {
        // Loads start while earlier ones are still on the worker; some are dropped in flight.
        for (int i = 0; i < 4; ++i) {
            std::shared_ptr<Ads::Ad> ad;
            if (i % 2) ad = Ads::RewardedAd::Create("sim-rewarded-2");
            else ad = Ads::InterstitialAd::Create("sim-interstitial-2");
            ad->OnAdLoaded += check;
            ad->LoadAd(Ads::AdRequest{});
            ads.push_back(ad);
        }
        ads.pop_back();  // its outcome is on the worker or queued, never delivered
        Frame();
    }
    Ads::MobileAds::service().WaitForPendingLoads();
    Frame();

    EXPECT_EQ(delivered, static_cast<int>(ads.size())) << "every ad kept has loaded exactly once";
    EXPECT_EQ(offMainThread, 0);
    EXPECT_EQ(outsideFrame, 0);
    for (auto& ad : ads) EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdThreadTest, DroppingAnAdCancelsItsLoadSoNothingWaitsForIt) {
    // Up to the longest latency a policy can hold, past what the clock counts.
    for (float latency : {3600.0f, 1e12f, std::numeric_limits<float>::max()}) {
        UseLatency(latency);
        auto ad = Ads::InterstitialAd::Create("sim-interstitial-1");
        ad->LoadAd(Ads::AdRequest{});
        ad.reset();
        Ads::MobileAds::service().WaitForPendingLoads();  // would wait for a load left running
    }
}

TEST_F(AdThreadTest, ResettingTheEngineCancelsWaitingLoadsAndLeavesItsAdsSafeToDrop) {
    UseLatency(3600);
    auto loaded = std::make_shared<std::atomic<int>>(0);
    auto ad = Ads::RewardedAd::Create("sim-rewarded-1");
    ad->OnAdLoaded += [loaded](const Ads::Ad&, const Ads::EventArgs&) { ++*loaded; };
    ad->LoadAd(Ads::AdRequest{});
    Step(3);

    engine::ResetProcess();  // joins the worker without waiting out the latency
    EXPECT_EQ(*loaded, 0);

    // The next engine has its own worker; the old advertisement can be loaded through it.
    ad->LoadAd(Ads::AdRequest{});
    Step();
    EXPECT_EQ(*loaded, 1);
    ad.reset();
}

TEST_F(AdThreadTest, ResettingTheEngineWithAnAdOnScreenReleasesIt) {
    auto ad = Ads::InterstitialAd::Create("sim-interstitial-1");
    ad->LoadAd(Ads::AdRequest{});
    Step();
    ad->Show();
    std::weak_ptr<Ads::InterstitialAd> watched = ad;
    ad.reset();
    EXPECT_FALSE(watched.expired()) << "on screen, the SDK holds it";
    engine::ResetProcess();
    EXPECT_TRUE(watched.expired());
}

}  // namespace
