// Ads::Ad: a full-screen advertisement of one ad unit, loaded and shown through the simulated SDK;
// the shared part of InterstitialAd and RewardedAd.
//
// Advertisements are created by InterstitialAd::Create and RewardedAd::Create and owned through the
// shared_ptr they return. While a load runs the SDK keeps only a weak reference: dropping the
// advertisement cancels the load and discards its outcome. While it is on screen the SDK keeps it
// alive: it stays there and raises its remaining notifications even if the game has dropped it.
//
// Every notification reaches its handlers on the main thread, at the start of a frame after the call
// that caused it, never inside LoadAd or Show:
//   LoadAd -> OnAdLoaded, or OnAdFailedToLoad                      (after the policy's latency)
//   Show   -> OnAdOpening, then OnUserEarnedReward (rewarded, when earned), then OnAdClosed;
//             or OnAdFailedToShow when nothing is loaded, another advertisement is on screen or
//             the policy fails it
// A shown advertisement is used up: IsLoaded() is false until it is loaded again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

namespace engine::Ads {

class AdService;
class LoadWorker;

enum class AdFormat { Interstitial, Rewarded };

class Ad : public std::enable_shared_from_this<Ad> {
public:
    virtual ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    AdFormat format() const { return format_; }

    /// Starts a load; a load still running is superseded and its outcome discarded.
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    /// Puts the loaded advertisement on screen.
    void Show();

    Event<EventArgs> OnAdLoaded;
    Event<AdFailedToLoadEventArgs> OnAdFailedToLoad;
    Event<EventArgs> OnAdOpening;
    Event<AdErrorEventArgs> OnAdFailedToShow;
    Event<EventArgs> OnAdClosed;

protected:
    Ad(std::string adUnitId, AdFormat format) : adUnitId_(std::move(adUnitId)), format_(format) {}

private:
    friend class AdService;

    template <typename... Args>
    void Raise(const Event<Args...>& event, const Args&... args) const {
        event.Raise(*this, args...);
    }

    std::string adUnitId_;
    AdFormat format_;
    bool loaded_ = false;
    std::uint64_t loadTicket_ = 0;         // the load whose outcome counts
    std::weak_ptr<LoadWorker> loadWorker_;  // where a running load waits; cancelled on drop
};

}  // namespace engine::Ads
