#include <gtest/gtest.h>

#include "app/session/InputScript.h"
#include "autoplay/BotRegistry.h"
#include "platform/core/ProcessReset.h"
#include "scenes/BuildList.h"

TEST(BuildListTest, EveryLevelHasANamedSceneAndAStartScriptThatParses) {
    const auto& levels = scenes::GameLevels();
    ASSERT_FALSE(levels.empty());
    for (size_t i = 0; i < levels.size(); ++i) {
        const scenes::GameLevel& level = levels[i];
        EXPECT_FALSE(level.scene.name.empty()) << i;
        EXPECT_TRUE(static_cast<bool>(level.scene.build)) << i;
        app::InputScript script;
        ASSERT_NO_THROW(script = app::ParseInputScript(level.startScript, level.scene.name)) << level.scene.name;
        EXPECT_FALSE(script.events.empty()) << level.scene.name << " cannot be started by a script";
        for (const app::InputEvent& event : script.events)
            EXPECT_NE(event.verb, app::InputEvent::Verb::Start) << level.scene.name;
        EXPECT_EQ(scenes::StartScript(static_cast<int>(i)), level.startScript);
    }
    EXPECT_EQ(scenes::StartScript(-1), "");
    EXPECT_EQ(scenes::StartScript(static_cast<int>(levels.size())), "");
    EXPECT_EQ(scenes::GameBuildList().size(), levels.size());
}

TEST(BuildListTest, BotsAreOnlyRegisteredForLevelsOfTheBuildList) {
    int count = static_cast<int>(scenes::GameLevels().size());
    for (int index : {-1, count, count + 10}) EXPECT_EQ(autoplay::CreateBot(index), nullptr) << index;
}
