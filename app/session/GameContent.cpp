#include "app/session/GameContent.h"

#include "autoplay/BotRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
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

bool ClickButtonAtPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& object : engine::Engine::Current().objects()) {
        if (object->transform().parent() || object->name != rootName || object->destroyPending()) continue;
        engine::Transform* target =
            slash == std::string_view::npos ? &object->transform() : object->transform().Find(path.substr(slash + 1));
        auto* button = target ? target->gameObject().GetComponent<engine::Button>() : nullptr;
        if (!button || !button->isActiveAndEnabled()) continue;
        button->Click();
        return true;
    }
    return false;
}

}  // namespace

GameContent GameContent::Game() {
    GameContent content;
    content.buildList = scenes::GameBuildList();
    content.startScript = [](int buildIndex) { return std::string(scenes::StartScript(buildIndex)); };
    content.createBot = autoplay::CreateBot;
    content.result = [] { return LevelResult::None; };
    content.clickButton = ClickButtonAtPath;
    return content;
}

}  // namespace app
