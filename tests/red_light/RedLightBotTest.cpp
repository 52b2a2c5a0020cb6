// The level's bot on the real scene: it starts play through the pages and runs only on green,
// reaching the finish zone and the win page whatever the seed.
#include "autoplay/BotRegistry.h"
#include "autoplay/RedLightBot.h"
#include "tests/red_light/RedLightLevel.h"

namespace red_light_test {
namespace {

class RedLightBotTest : public RedLightLevel {};

TEST_F(RedLightBotTest, TheRegistryGivesTheRedLightBotForTheLevelsScene) {
    auto bot = autoplay::CreateBot(BuildIndex());
    EXPECT_NE(dynamic_cast<autoplay::RedLightBot*>(bot.get()), nullptr);
}

TEST_F(RedLightBotTest, TheBotTapsThroughTheStartAndTipsPagesBeforeItRuns) {
    Load();
    autoplay::RedLightBot bot;
    PlayWithBot(bot, 2);
    EXPECT_TRUE(Panel().startGame);
    EXPECT_FALSE(Panel()._start->activeSelf());
    EXPECT_FALSE(Panel()._tips->activeSelf());
}

class RedLightBotSeedTest : public RedLightBotTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RedLightBotSeedTest, TheBotReachesTheFinishZoneAndTheWinPage) {
    Load(GetParam());
    autoplay::RedLightBot bot;
    PlayWithBot(bot, 240);
    EXPECT_TRUE(Player().IsWin());
    EXPECT_TRUE(WinPage().activeSelf());
    EXPECT_FALSE(LosePage().activeSelf());
    // The contestant's capsule, 0.3 in radius, has crossed the finish line.
    EXPECT_GE(PlayerObject().transform().position().z + 0.3f, scenes::red_light::kFinishStartZ);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RedLightBotSeedTest, ::testing::Values(1u, 2u, 3u, 17u, 99u, 2024u, 31337u));

}  // namespace
}  // namespace red_light_test
