// The level's bot on the real scene: it starts play from the begin page, and carves out whatever
// shape is drawn by letting go whenever the candy warns.
#include "autoplay/BotRegistry.h"
#include "autoplay/HoneycombBot.h"
#include "autoplay/PlayToResult.h"
#include "tests/honeycomb/HoneycombLevel.h"

namespace honeycomb_test {
namespace {

using HoneycombBotTest = HoneycombLevel;

TEST_F(HoneycombBotTest, TheRegistryGivesTheHoneycombBotForTheLevelsScene) {
    auto bot = autoplay::CreateBot(scenes::BuildIndexOf(layout::kSceneName));
    EXPECT_NE(dynamic_cast<autoplay::HoneycombBot*>(bot.get()), nullptr);
}

TEST_F(HoneycombBotTest, TheBotTapsTheStartControlBeforeItCarves) {
    Load();
    autoplay::HoneycombBot bot;
    autoplay::PlayToResult(bot, *input, 30);
    EXPECT_FALSE(::Showing(Screen().beginPanel));
    EXPECT_LT(ClockSeconds(), SugarUI::kCountdownSec);
}

TEST_F(HoneycombBotTest, TheBotCarvesOutTheShapeOfAtLeastNineteenSeedsInTwenty) {
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Load(seed);
        autoplay::HoneycombBot bot;
        bool cracked = false;
        for (int frame = 0; frame < 70 * 60 && CurrentLevelOutcome() == LevelOutcome::None; ++frame) {
            bot.Frame(*input);
            Step();
            cracked = cracked || Carving().StaticCountTime() < -0.5f;
        }
        EXPECT_FALSE(cracked) << "seed " << seed << ": the bot let go late";
        wins += Complete() ? 1 : 0;
    }
    EXPECT_GE(wins, 19);
}

}  // namespace
}  // namespace honeycomb_test
