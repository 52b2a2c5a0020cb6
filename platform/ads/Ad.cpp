#include "platform/ads/Ad.h"

#include "platform/ads/AdService.h"
#include "platform/ads/LoadWorker.h"
#include "platform/core/Engine.h"

namespace engine::Ads {

// Never reaches for the engine: an advertisement may be dropped while the engine is going away.
Ad::~Ad() {
    if (auto worker = loadWorker_.lock()) worker->Cancel(this);
}

void Ad::LoadAd(const AdRequest& /*request*/) { Engine::Current().GetSystem<AdService>().Load(*this); }

void Ad::Show() { Engine::Current().GetSystem<AdService>().Show(*this); }

}  // namespace engine::Ads
