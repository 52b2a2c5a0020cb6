#include "autoplay/BotRegistry.h"

#include "autoplay/GlassBridgeBot.h"
#include "autoplay/RedLightBot.h"

namespace autoplay {

std::unique_ptr<Bot> CreateBot(int buildIndex) {
    switch (buildIndex) {
        // One case per level, by the build index of its scene (scenes/BuildList.cpp).
        case 0: return std::make_unique<RedLightBot>();
        case 1: return std::make_unique<GlassBridgeBot>();
        default: return nullptr;
    }
}

}  // namespace autoplay
