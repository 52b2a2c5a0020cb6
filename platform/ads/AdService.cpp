/*
 * Turns load and show requests into events posted to the main-thread dispatcher, so handlers do
 * not run inside the call that caused them. Load prepares the outcome and leaves its delivery to
 * the load worker. Show puts one loaded advertisement into showing_, AfterUpdate adds frame time
 * to it and posts the reward when due, and Close empties showing_ and posts the closing event.
 */
#include "platform/ads/AdService.h"

#include <algorithm>

#include "platform/ads/LoadWorker.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Engine.h"

namespace engine::Ads {

namespace {
constexpr double kTimeEpsilonSec = 1e-6;  // frame times summed in floating point
}

AdService::AdService()
    : dispatcher_(Engine::Current().dispatcher()), loadWorker_(std::make_shared<LoadWorker>(dispatcher_)) {}

// The worker goes first (joined), then the advertisement on screen is released.
AdService::~AdService() { loadWorker_.reset(); }

bool AdService::WaitForPendingLoads(const std::function<bool()>& givingUp) {
    return loadWorker_->WaitForAll(givingUp);
}

// Submitted with latency 0 whatever the policy says, and waited for, so the callback is queued on
// return. The job's owner is the service, so the Cancel in Load leaves it alone.
void AdService::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    auto id = loadWorker_->Submit(this, 0, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(InitializationStatus{});
    });
    loadWorker_->WaitUntilPosted(id);
}

void AdService::Load(Ad& ad) {
    loadWorker_->Cancel(&ad);
    ad.loadWorker_ = loadWorker_;
    ad.loaded_ = false;
    // Cancel cannot recall an outcome already handed to the dispatcher; the ticket catches that
    // one. If it captured 4 and a new load made the counter 5, it returns without raising
    // anything.
    std::uint64_t ticket = ++ad.loadTicket_;
    bool filled = policy_.fill;
    std::string message = policy_.noFillMessage;
    auto completion = [weak = ad.weak_from_this(), ticket, filled, message = std::move(message)] {
        std::shared_ptr<Ad> target = weak.lock();
        if (!target || target->loadTicket_ != ticket) return;  // dropped, or superseded by a later load
        if (filled) {
            // Set before the event, so a handler of OnAdLoaded can call Show at once.
            target->loaded_ = true;
            target->Raise(target->OnAdLoaded, EventArgs{});
        } else {
            target->Raise(target->OnAdFailedToLoad, AdFailedToLoadEventArgs{message});
        }
    };
    auto id = loadWorker_->Submit(&ad, policy_.latencySec, std::move(completion));
    // The deterministic setting: the outcome is queued before the next frame begins.
    if (policy_.latencySec <= 0) loadWorker_->WaitUntilPosted(id);
}

void AdService::Show(Ad& ad) {
    std::shared_ptr<Ad> target = ad.shared_from_this();
    if (!ad.loaded_) return FailToShow(target, "The ad is not ready.");
    if (showing_) return FailToShow(target, "Another ad is already showing.");
    // The load is spent from here on, even if the policy then fails the showing; the refusals
    // above leave loaded_ as it was.
    ad.loaded_ = false;
    if (policy_.failToShow) return FailToShow(target, policy_.failToShowMessage);

    std::optional<double> rewardAtSec;
    if (ad.format() == AdFormat::Rewarded && policy_.reward) rewardAtSec = policy_.rewardTimeSec();
    showing_ = Showing{target, Engine::Current().clock().frameCount, 0, policy_.durationSec, rewardAtSec,
                       policy_.grantedReward, false};
    dispatcher_.Post([target] { target->Raise(target->OnAdOpening, EventArgs{}); });
}

void AdService::FailToShow(const std::shared_ptr<Ad>& ad, std::string message) {
    dispatcher_.Post([ad, message = std::move(message)] {
        ad->Raise(ad->OnAdFailedToShow, AdErrorEventArgs{message});
    });
}

void AdService::AfterUpdate(float /*deltaSec*/) {
    if (!showing_) return;
    const Clock& clock = Engine::Current().clock();
    // Time on screen starts with the first frame after Show.
    if (clock.frameCount <= showing_->shownInFrame) return;
    showing_->secondsOnScreen += clock.unscaledDeltaTime;

    // Checked before closing: with a duration of 5 and no separate reward time both fall due in
    // the same frame, and the reward has to be posted first.
    if (showing_->rewardAtSec && !showing_->rewardEarned &&
        showing_->secondsOnScreen + kTimeEpsilonSec >= *showing_->rewardAtSec) {
        showing_->rewardEarned = true;
        // The cast relies on Show, which sets rewardAtSec for the Rewarded format alone.
        auto rewarded = std::static_pointer_cast<RewardedAd>(showing_->ad);
        dispatcher_.Post([rewarded, reward = showing_->reward] {
            rewarded->Raise(rewarded->OnUserEarnedReward, reward);
        });
    }
    if (autoClose_ && showing_->secondsOnScreen + kTimeEpsilonSec >= showing_->durationSec) Close();
}

std::optional<AdService::ShowingAd> AdService::showing() const {
    if (!showing_) return std::nullopt;
    const Showing& s = *showing_;
    std::optional<float> untilReward;
    if (s.rewardAtSec)
        untilReward = s.rewardEarned ? 0.0f : static_cast<float>(std::max(0.0, *s.rewardAtSec - s.secondsOnScreen));
    return ShowingAd{s.ad->format(),
                     s.ad->adUnitId(),
                     static_cast<float>(s.secondsOnScreen),
                     static_cast<float>(s.durationSec),
                     untilReward,
                     s.rewardEarned};
}

void AdService::CloseShowingAd() {
    if (showing_) Close();
}

// Needs an advertisement on screen. showing_ is emptied before the event runs, so an OnAdClosed
// handler can show another one; the posted lambda keeps the closed advertisement alive until then.
void AdService::Close() {
    std::shared_ptr<Ad> closing = std::move(showing_->ad);
    showing_.reset();
    dispatcher_.Post([closing] { closing->Raise(closing->OnAdClosed, EventArgs{}); });
}

}  // namespace engine::Ads
