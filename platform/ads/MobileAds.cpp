/*
 * Forwards each call to the AdService of whichever engine is current at that moment; nothing is
 * cached here, so switching engines switches the policy too.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"

namespace engine::Ads::MobileAds {

AdService& service() { return Engine::Current().GetSystem<AdService>(); }

void Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    service().Initialize(std::move(onComplete));
}

const AdPolicy& policy() { return service().policy(); }

void SetPolicy(const AdPolicy& policy) { service().set_policy(policy); }

}  // namespace engine::Ads::MobileAds
