/*
 * Chooses the bot for a level by turning the build index into a scene name and comparing that with
 * the name each scene declares.
 */
#include "autoplay/BotRegistry.h"

#include <string_view>

#include "autoplay/CrowdRunnerBot.h"
#include "autoplay/GlassBridgeBot.h"
#include "autoplay/HoneycombBot.h"
#include "autoplay/MarblesBot.h"
#include "autoplay/RedLightBot.h"
#include "autoplay/TugOfWarBot.h"
#include "scenes/BuildList.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"
#include "scenes/honeycomb/HoneycombScene.h"
#include "scenes/marbles/MarblesScene.h"
#include "scenes/red_light/RedLightScene.h"
#include "scenes/tug_of_war/TugOfWarScene.h"

namespace autoplay {

std::unique_ptr<Bot> CreateBot(int buildIndex) {
    // One line per level, by its scene's name, wherever the build list places it.
    const std::string_view scene = scenes::SceneName(buildIndex);
    // Comparing through string_view matches characters, not addresses. The first match returns at
    // once with a new bot that the caller owns.
    if (scene == scenes::red_light::kSceneName) return std::make_unique<RedLightBot>();
    if (scene == scenes::glass_bridge::kSceneName) return std::make_unique<GlassBridgeBot>();
    if (scene == scenes::tug_of_war::kSceneName) return std::make_unique<TugOfWarBot>();
    if (scene == scenes::marbles::kSceneName) return std::make_unique<MarblesBot>();
    if (scene == scenes::honeycomb::kSceneName) return std::make_unique<HoneycombBot>();
    if (scene == scenes::crowd_runner::kSceneName) return std::make_unique<CrowdRunnerBot>();
    // Reached by a scene that no line above names; callers have to check for null before using the
    // bot.
    return nullptr;
}

}  // namespace autoplay
