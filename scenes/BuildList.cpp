/*
 * Holds the fixed table of levels, each a scene paired with its start script, and translates
 * between scene names and build indices. A level's position in the table is its build index, so
 * the list from GameBuildList and the lookups agree on the numbering.
 */
#include "scenes/BuildList.h"

#include "scenes/LevelScene.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"
#include "scenes/honeycomb/HoneycombScene.h"
#include "scenes/marbles/MarblesScene.h"
#include "scenes/red_light/RedLightScene.h"
#include "scenes/tug_of_war/TugOfWarScene.h"

namespace scenes {

const std::vector<GameLevel>& GameLevels() {
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid. Moving an entry, or inserting one before others, changes their build indices.
    static const std::vector<GameLevel> levels = {
        // Red light = 0, glass bridge = 1, then the others.
        {LevelScene(red_light::kSceneName, red_light::BuildRedLightScene), red_light::kStartScript},
        {LevelScene(glass_bridge::kSceneName, glass_bridge::BuildGlassBridgeScene), glass_bridge::kStartScript},
        {LevelScene(tug_of_war::kSceneName, tug_of_war::BuildTugOfWarScene), tug_of_war::kStartScript},
        {LevelScene(marbles::kSceneName, marbles::BuildMarblesScene), marbles::kStartScript},
        {LevelScene(honeycomb::kSceneName, honeycomb::BuildHoneycombScene), honeycomb::kStartScript},
        {LevelScene(crowd_runner::kSceneName, crowd_runner::BuildCrowdRunnerScene), crowd_runner::kStartScript},
    };
    return levels;
}

std::vector<engine::SceneEntry> GameBuildList() {
    std::vector<engine::SceneEntry> scenes;
    // Copies the entries in table order, so changing the returned list does not touch the table.
    for (const GameLevel& level : GameLevels()) scenes.push_back(level.scene);
    return scenes;
}

// Names must match exactly; if two levels shared one, the lower index would be returned.
int BuildIndexOf(std::string_view sceneName) {
    const auto& levels = GameLevels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].scene.name == sceneName) return static_cast<int>(i);
    return -1;
}

namespace {

/// The level at `buildIndex`, or null when the list has none there.
const GameLevel* LevelAt(int buildIndex) {
    const auto& levels = GameLevels();
    // The sign is checked before the cast below, which would turn -1 into a huge index.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(buildIndex)];
}

}  // namespace

std::string_view SceneName(int buildIndex) {
    const GameLevel* level = LevelAt(buildIndex);
    // An index outside the table, including the -1 of a failed BuildIndexOf, gives an empty view.
    return level ? std::string_view(level->scene.name) : std::string_view();
}

std::string_view StartScript(int buildIndex) {
    const GameLevel* level = LevelAt(buildIndex);
    return level ? std::string_view(level->startScript) : std::string_view();
}

}  // namespace scenes
