#include "app/HeadlessRunner.h"

#include <chrono>

#include "platform/ads/AdService.h"
#include "platform/ads/MobileAds.h"

namespace app {

std::string RunHeadless(SessionOptions options, GameContent content) {
    auto started = std::chrono::steady_clock::now();
    GameSession session(std::move(options), std::move(content));
    while (!session.finished()) {
        session.Frame(kHeadlessFrameSec);
        // Frames take no wall-clock time here: an ad load with latency completes before the next
        // frame, so a run does not depend on how fast the machine is.
        engine::Ads::MobileAds::service().WaitForPendingLoads();
    }
    std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - started;
    return session.SummaryJson(wall.count());
}

}  // namespace app
