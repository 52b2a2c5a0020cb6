#include "app/session/GameContent.h"

#include "autoplay/BotRegistry.h"
#include "flow/LevelOutcome.h"
#include "platform/ui/UI.h"
#include "scenes/BuildList.h"

namespace app {

std::string_view LevelResultName(LevelResult result) {
    switch (result) {
        case LevelResult::Win: return "win";
        case LevelResult::Lose: return "lose";
        case LevelResult::None: break;
    }
    return "none";
}

namespace {

/// The game reads no settings yet; each key of a settings file is reported as unknown.
std::string ApplyGameSettings(const engine::SettingsFile& settings) {
    for (const auto& entry : settings.entries()) return settings.ErrorAt(entry, "unknown setting '" + entry.key + "'");
    return {};
}

}  // namespace

GameContent GameContent::Game() {
    GameContent content;
    content.buildList = scenes::GameBuildList();
    content.startScript = [](int buildIndex) { return std::string(scenes::StartScript(buildIndex)); };
    content.createBot = autoplay::CreateBot;
    content.result = [] {
        switch (CurrentLevelOutcome()) {
            case LevelOutcome::Win: return LevelResult::Win;
            case LevelOutcome::Lose: return LevelResult::Lose;
            case LevelOutcome::None: break;
        }
        return LevelResult::None;
    };
    content.applySettings = ApplyGameSettings;
    content.clickButton = engine::UI::ClickButton;
    return content;
}

}  // namespace app
