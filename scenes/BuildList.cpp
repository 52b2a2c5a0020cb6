#include "scenes/BuildList.h"

#include "scenes/glass_bridge/GlassBridgeScene.h"
#include "scenes/red_light/RedLightScene.h"

namespace scenes {

const std::vector<GameLevel>& GameLevels() {
    static const std::vector<GameLevel> levels = {
        // Red light = 0, glass bridge = 1, then the others.
        {{"RedLight", red_light::BuildRedLightScene}, red_light::kStartScript},
        {{"GlassBridge", glass_bridge::BuildGlassBridgeScene}, glass_bridge::kStartScript},
    };
    return levels;
}

std::vector<engine::SceneEntry> GameBuildList() {
    std::vector<engine::SceneEntry> scenes;
    for (const GameLevel& level : GameLevels()) scenes.push_back(level.scene);
    return scenes;
}

std::string_view StartScript(int buildIndex) {
    const auto& levels = GameLevels();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(levels.size())) return {};
    return levels[static_cast<size_t>(buildIndex)].startScript;
}

}  // namespace scenes
