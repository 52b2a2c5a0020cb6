/*
 * Drives the advertisement overlay in a headless engine. The fixture's Show loads and shows an ad
 * while frames step, and each test then clicks the overlay directly. Every read of visible()
 * follows a call of Update, which is how the overlay catches up with the ad. The rewarded tests
 * differ only in how long the video runs before the same click.
 */
#include "app/frontend/AdOverlay.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "support/HeadlessTest.h"

namespace {

class AdOverlayTest : public testing_support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // An ad must stay up until the overlay's control is clicked; one that ended by itself
        // would break the 600-step wait below.
        engine::Ads::MobileAds::service().set_autoClose(false);  // as in the window
    }
    /// Loads `ad` and shows it.
    void Show(engine::Ads::Ad& ad) {
        ad.LoadAd({});
        // One frame passes after the load and another after the show, so Update sees an ad that
        // has had time to come up.
        Step();
        ad.Show();
        Step();
        overlay.Update();
    }
    engine::Vector2 CloseCentre() const { return app::AdOverlay::CloseRect().center(); }

    app::AdOverlay overlay;
};

}  // namespace

TEST_F(AdOverlayTest, TheOverlayShowsWhileAnAdvertisementIsOnScreenAndItsCloseControlClosesIt) {
    auto ad = engine::Ads::InterstitialAd::Create("unit");
    overlay.Update();
    EXPECT_FALSE(overlay.visible());
    Show(*ad);
    ASSERT_TRUE(overlay.visible());

    overlay.Click({10, 10});  // beside the control: nothing
    Step(600);  // the player may look as long as they like
    overlay.Update();
    EXPECT_TRUE(overlay.visible());

    overlay.Click(CloseCentre());
    overlay.Update();
    EXPECT_FALSE(overlay.visible());
}

TEST_F(AdOverlayTest, APageWithoutACloseControlIgnoresAClickThere) {
    auto ad = engine::Ads::InterstitialAd::Create("unit");
    // The click lands where the previous test closed its ad, so this flag alone makes the
    // difference.
    overlay.set_closable(false);
    Show(*ad);
    overlay.Click(CloseCentre());
    overlay.Update();
    EXPECT_TRUE(overlay.visible());
}

TEST_F(AdOverlayTest, ClosingARewardedVideoBeforeItsRewardGrantsNothing) {
    auto ad = engine::Ads::RewardedAd::Create("unit");
    int rewards = 0;
    ad->OnUserEarnedReward += [&](const engine::Ads::Ad&, const engine::Ads::Reward&) { ++rewards; };
    Show(*ad);
    ASSERT_TRUE(overlay.visible());
    overlay.Click(CloseCentre());
    // These frames give a reward time to arrive, so the zero below means more than "not yet".
    Step(2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdOverlayTest, ARewardedVideoWatchedToItsRewardGrantsItWhenClosed) {
    auto ad = engine::Ads::RewardedAd::Create("unit");
    int rewards = 0;
    ad->OnUserEarnedReward += [&](const engine::Ads::Ad&, const engine::Ads::Reward&) { ++rewards; };
    Show(*ad);
    // The extra half second keeps frame rounding from leaving the video just short of its reward.
    Simulate(engine::Ads::MobileAds::policy().rewardTimeSec() + 0.5);
    overlay.Update();
    ASSERT_TRUE(overlay.visible());
    overlay.Click(CloseCentre());
    Step(2);
    EXPECT_EQ(rewards, 1);
}
