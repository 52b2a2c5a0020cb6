// BuildList: the game's levels in build order, with the input that starts each one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneManager.h"

namespace scenes {

/// One level: its scene, and how a script or a bot starts play in it.
struct GameLevel {
    engine::SceneEntry scene;
    /// Input-script lines (README, "Headless runner") that press the level's start control and
    /// dismiss its tips, with times relative to the moment they are played ("0 click Canvas/...",
    /// "+0.2 click ..."). They may not contain `start` themselves.
    std::string startScript;
};

/// Every level, by build index.
const std::vector<GameLevel>& GameLevels();

/// The scenes of GameLevels(), for engine::SceneManager::SetBuildList.
std::vector<engine::SceneEntry> GameBuildList();

/// The build index of the level whose scene is called `sceneName`; -1 when there is none. Tests and
/// bots find a level by its name, so a level keeps working wherever the list places it.
int BuildIndexOf(std::string_view sceneName);

/// The scene name of the level at `buildIndex`; empty when there is no such level.
std::string_view SceneName(int buildIndex);

/// The start script of the level at `buildIndex`; empty when there is no such level.
std::string_view StartScript(int buildIndex);

}  // namespace scenes
