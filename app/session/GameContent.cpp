#include "app/session/GameContent.h"

#include "autoplay/BotRegistry.h"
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

GameContent GameContent::Game() {
    GameContent content;
    content.buildList = scenes::GameBuildList();
    content.startScript = [](int buildIndex) { return std::string(scenes::StartScript(buildIndex)); };
    content.createBot = autoplay::CreateBot;
    content.result = [] { return LevelResult::None; };
    content.clickButton = engine::UI::ClickButton;
    return content;
}

}  // namespace app
