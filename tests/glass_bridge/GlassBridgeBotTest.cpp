// The level's bot on the real scene: it starts play through the pages, learns the safe path by
// watching, crosses and taps the finishing platform, whatever the seed.
#include "autoplay/BotRegistry.h"
#include "autoplay/GlassBridgeBot.h"
#include "tests/glass_bridge/GlassBridgeLevel.h"

namespace glass_bridge_test {
namespace {

class GlassBridgeBotTest : public GlassBridgeLevel {};

TEST_F(GlassBridgeBotTest, TheRegistryGivesTheGlassBridgeBotForTheLevelsScene) {
    auto bot = autoplay::CreateBot(BuildIndex());
    EXPECT_NE(dynamic_cast<autoplay::GlassBridgeBot*>(bot.get()), nullptr);
}

TEST_F(GlassBridgeBotTest, TheBotTapsThroughTheStartAndTipsPagesBeforeItPlays) {
    Load();
    autoplay::GlassBridgeBot bot;
    PlayWithBot(bot, 2);
    EXPECT_TRUE(Panel().startGame);
    EXPECT_FALSE(Panel()._start->activeSelf());
    EXPECT_FALSE(Panel()._tips->activeSelf());
}

class GlassBridgeBotSeedTest : public GlassBridgeBotTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(GlassBridgeBotSeedTest, TheBotCrossesOnTheSafePanesAndWins) {
    Load(GetParam());
    autoplay::GlassBridgeBot bot;
    PlayWithBot(bot, layout::kClockSec + 5);
    EXPECT_TRUE(WinPage().activeSelf());
    EXPECT_FALSE(LosePage().activeSelf());
    for (int row = 0; row < layout::kRows; ++row) EXPECT_TRUE(Whole(row, SafePane(row))) << "row " << row;
    Step(90);  // the jump onto the platform lands
    EXPECT_LT(Vector3::Distance(PlayerPosition(), GameObject::Find("EndPos")->transform().position()), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GlassBridgeBotSeedTest,
                         ::testing::Values(1u, 2u, 3u, 4u, 5u, 17u, 99u, 2024u, 31337u, 4000000000u));

}  // namespace
}  // namespace glass_bridge_test
