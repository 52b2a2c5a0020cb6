// Ads::RewardedAd: a video advertisement that grants a reward to a user who watches long enough.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/Ad.h"

namespace engine::Ads {

class RewardedAd final : public Ad {
public:
    static std::shared_ptr<RewardedAd> Create(std::string adUnitId) {
        return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
    }

    /// Raised while the advertisement is on screen, before OnAdClosed.
    Event<Reward> OnUserEarnedReward;

private:
    explicit RewardedAd(std::string adUnitId) : Ad(std::move(adUnitId), AdFormat::Rewarded) {}
};

}  // namespace engine::Ads
