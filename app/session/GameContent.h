// GameContent: what a session plays — the scenes, and the game's answers to the few questions a
// runner asks (how a level starts, which bot plays it, whether a result page shows).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Bot.h"
#include "platform/core/SceneManager.h"
#include "ads/AdSettings.h"

namespace app {

enum class LevelResult { None, Win, Lose };

/// "win", "lose" or "none".
std::string_view LevelResultName(LevelResult result);

struct GameContent {
    std::vector<engine::SceneEntry> buildList;
    /// Input-script lines that start play in the level at a build index (empty when unknown).
    std::function<std::string(int buildIndex)> startScript;
    /// The bot of a level, or null.
    std::function<std::unique_ptr<autoplay::Bot>(int buildIndex)> createBot;
    /// Whether the active level shows its win or lose page.
    std::function<LevelResult()> result;
    /// Configures the game from the --settings file's settings (may be null) and the --ads policy
    /// items (may be empty) before the first scene loads; returns an error message for what the
    /// game rejects, else an empty string.
    std::function<std::string(const AdSettings* settings, std::string_view adsPolicy)> configure;
    /// Clicks the button at an object path; false when there is no active button there.
    std::function<bool(std::string_view path)> clickButton;
    /// Loads the level at a build index as the game's own screens move between levels (the HUD
    /// empties the game event bag before every load it makes); null: the scene is just loaded.
    std::function<void(int buildIndex)> loadLevel;

    /// The game itself: scenes/BuildList, autoplay/BotRegistry and the level flow.
    static GameContent Game();
};

}  // namespace app
