// Ads::MobileAds: the SDK's static face: initialisation and the simulated network's policy.
#pragma once

#include <functional>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdPolicy.h"

namespace engine::Ads {
class AdService;
}

namespace engine::Ads::MobileAds {

/// Starts the SDK; `onComplete` runs on the main thread at the start of the next frame.
void Initialize(std::function<void(const InitializationStatus&)> onComplete);

/// The simulated network's behaviour for the current engine (the default policy until set).
const AdPolicy& policy();
void SetPolicy(const AdPolicy& policy);

/// The current engine's backend, for hosts and tests.
AdService& service();

}  // namespace engine::Ads::MobileAds
