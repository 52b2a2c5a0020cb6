// Ads::InterstitialAd: a full-screen advertisement the player closes when they like.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/Ad.h"

namespace engine::Ads {

class InterstitialAd final : public Ad {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId) {
        return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
    }

private:
    explicit InterstitialAd(std::string adUnitId) : Ad(std::move(adUnitId), AdFormat::Interstitial) {}
};

}  // namespace engine::Ads
