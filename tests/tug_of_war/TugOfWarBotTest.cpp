// The level's bot on the real scene: it starts play through the two start controls, then taps
// anywhere after what the gauge shows, and wins whatever the seed.
#include "TugOfWarLevel.h"

#include "autoplay/BotRegistry.h"
#include "autoplay/TugOfWarBot.h"

namespace tug_of_war_test {
namespace {

class TugOfWarBotTest : public TugOfWarLevel {};

TEST_F(TugOfWarBotTest, TheRegistryGivesTheTugOfWarBotForTheLevelsScene) {
    auto bot = autoplay::CreateBot(BuildIndex());
    EXPECT_NE(dynamic_cast<autoplay::TugOfWarBot*>(bot.get()), nullptr);
}

TEST_F(TugOfWarBotTest, TheBotPressesTheGuideAndStartControlsBeforeItTaps) {
    Load();
    autoplay::TugOfWarBot bot;
    PlayWithBot(bot, 0.2);
    EXPECT_FALSE(Match().IsGameStart()) << "it reads the page first";
    PlayWithBot(bot, 1.5);
    EXPECT_TRUE(Match().IsGameStart());
    EXPECT_FALSE(Shown("PlayerPanel/startPanel"));
}

TEST_F(TugOfWarBotTest, TheBotWinsAtLeastNineteenOfTwentySeeds) {
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Load(seed);
        autoplay::TugOfWarBot bot;
        PlayWithBot(bot, 60);
        wins += WinShown() ? 1 : 0;
        EXPECT_NE(WinShown(), FailShown()) << "seed " << seed;
    }
    EXPECT_GE(wins, 19);
}

}  // namespace
}  // namespace tug_of_war_test
