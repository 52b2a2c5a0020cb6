// Ads::AdService: the simulated SDK backend of one engine: the policy, the load worker and the
// advertisement on screen, whose clock runs on real frame time because game time stands still
// while an advertisement shows.
//
// Game code reaches it only through the advertisement objects and MobileAds; hosts use it directly:
// the headless runner and tests wait for loads, the desktop front end draws the overlay from
// showing() and closes it with CloseShowingAd().
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/Ad.h"
#include "platform/ads/AdPolicy.h"
#include "platform/core/EngineSystem.h"

namespace engine {
class MainThreadDispatcher;
}

namespace engine::Ads {

class LoadWorker;

class AdService : public EngineSystem {
public:
    AdService();
    ~AdService() override;

    const AdPolicy& policy() const { return policy_; }
    /// Applies to loads and showings that start from now on.
    void set_policy(const AdPolicy& policy) { policy_ = policy; }

    /// Blocks until every load started so far has handed its outcome to the main thread; the next
    /// frame delivers them. Loads with latency 0 never need this. `givingUp`, asked every few
    /// milliseconds, may end the wait first (a run asked to stop); false then.
    bool WaitForPendingLoads(const std::function<bool()>& givingUp = {});

    /// The advertisement on screen, as an overlay shows it.
    struct ShowingAd {
        AdFormat format;
        std::string adUnitId;
        float secondsOnScreen;
        float durationSec;
        /// Seconds of watching left before the reward; 0 once earned; empty when no reward comes
        /// (interstitials, or a policy without reward).
        std::optional<float> secondsUntilReward;
        bool rewardEarned;
    };
    std::optional<ShowingAd> showing() const;
    /// The player closes the advertisement on screen; a reward not yet earned is not granted.
    void CloseShowingAd();
    /// Whether an advertisement closes by itself after the policy's duration (on by default, for
    /// headless runs); the desktop front end turns it off and closes on the player's request.
    bool autoClose() const { return autoClose_; }
    void set_autoClose(bool value) { autoClose_ = value; }

    // The SDK's operations, called by MobileAds and the advertisement objects.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    void Load(Ad& ad);
    void Show(Ad& ad);

    /// Advances the advertisement on screen by the frame's real time.
    void AfterUpdate(float deltaSec) override;

private:
    struct Showing {
        std::shared_ptr<Ad> ad;  // kept alive until it has closed
        long long shownInFrame;
        double secondsOnScreen;
        double durationSec;
        std::optional<double> rewardAtSec;
        Reward reward;
        bool rewardEarned;
    };

    void FailToShow(const std::shared_ptr<Ad>& ad, std::string message);
    void Close();

    AdPolicy policy_;
    bool autoClose_ = true;
    std::optional<Showing> showing_;
    MainThreadDispatcher& dispatcher_;
    std::shared_ptr<LoadWorker> loadWorker_;
};

}  // namespace engine::Ads
