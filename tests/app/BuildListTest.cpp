/*
 * Checks the real level list against what shares its build indices: start scripts, the build list
 * and bots. A last test runs a session to see Next wrap round. Bounds come from GameLevels(), so
 * adding a level extends the checks by itself.
 */
#include <gtest/gtest.h>

#include "app/session/GameContent.h"
#include "app/session/GameSession.h"
#include "app/session/InputScript.h"
#include "autoplay/BotRegistry.h"
#include "flow/LevelFlow.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/SceneManager.h"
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
        // The start verb stands for the level's start script, so a script containing it would
        // refer to itself.
        for (const app::InputEvent& event : script.events)
            EXPECT_NE(event.verb, app::InputEvent::Verb::Start) << level.scene.name;
        EXPECT_EQ(scenes::StartScript(static_cast<int>(i)), level.startScript);
    }
    // The two indices just outside the list, -1 and the size, must give an empty script.
    EXPECT_EQ(scenes::StartScript(-1), "");
    EXPECT_EQ(scenes::StartScript(static_cast<int>(levels.size())), "");
    EXPECT_EQ(scenes::GameBuildList().size(), levels.size());
}

TEST(BuildListTest, EveryLevelHasItsBotAndNothingOutsideTheListHasOne) {
    int count = static_cast<int>(scenes::GameLevels().size());
    for (int index = 0; index < count; ++index)
        EXPECT_NE(autoplay::CreateBot(index), nullptr) << scenes::SceneName(index) << " has no bot (autoplay/BotRegistry.cpp)";
    // No bot is signalled by null, at both edges and well past the end.
    for (int index : {-1, count, count + 10}) EXPECT_EQ(autoplay::CreateBot(index), nullptr) << index;
}

TEST(BuildListTest, NextOnTheLastLevelLoadsTheFirst) {
    const int last = static_cast<int>(scenes::GameLevels().size()) - 1;
    app::SessionOptions options;
    options.level = last;
    app::GameSession session(std::move(options), app::GameContent::Game());
    engine::Log::SetEchoToStderr(false);
    // The first frame gets the last level running; the one after LoadNextLevel lets the requested
    // load take effect before the active scene is read.
    session.FixedFrame();
    LevelFlow::LoadNextLevel();  // what every level's Next does, after its advertisement
    session.FixedFrame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);
}
