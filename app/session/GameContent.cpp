#include "app/session/GameContent.h"

#include "ads/AdSettings.h"
#include "autoplay/BotRegistry.h"
#include "flow/LevelOutcome.h"
#include "framework/GameEventSystem.h"
#include "platform/ads/MobileAds.h"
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

/// The ad settings (unit ids and the simulated network's policy) from the file, then the policy
/// items of the command line over them.
std::string ConfigureAds(const AdSettings* fromFile, std::string_view adsPolicy) {
    std::string error;
    AdSettings settings = fromFile ? *fromFile : AdSettings{};
    if (!adsPolicy.empty()) {
        auto policy = engine::Ads::ParseAdPolicy(adsPolicy, settings.policy, error);
        if (!policy) return "--ads: " + error;
        settings.policy = *policy;
    }
    engine::Ads::MobileAds::SetPolicy(settings.policy);
    AdSettings::Install(std::move(settings));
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
    content.configure = ConfigureAds;
    content.clickButton = engine::UI::ClickButton;
    content.loadLevel = [](int buildIndex) {
        // The next scene's components register afresh in an empty bag, as after the HUD's buttons.
        GameEventSystem::Init();
        GameEventSystem::ClearAllEvent();
        engine::SceneManager::LoadScene(buildIndex);
    };
    return content;
}

}  // namespace app
