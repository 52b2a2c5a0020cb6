// The level's bot on the real scene: it reads the gates' labels as a person would and wins
// whatever the seed lays out.
#include "autoplay/BotRegistry.h"
#include "autoplay/CrowdRunnerBot.h"
#include "autoplay/PlayToResult.h"
#include "tests/crowd_runner/CrowdRunnerLevel.h"

namespace crowd_runner_test {
namespace {

using autoplay::CrowdRunnerBot;

class CrowdRunnerBotTest : public CrowdRunnerLevel {};

TEST_F(CrowdRunnerBotTest, TheRegistryGivesTheCrowdRunnerBotForTheLevelsScene) {
    auto bot = autoplay::CreateBot(BuildIndex());
    EXPECT_NE(dynamic_cast<CrowdRunnerBot*>(bot.get()), nullptr);
}

TEST_F(CrowdRunnerBotTest, ItReadsWhatEachGatesLabelDoesToTheCrowd) {
    struct Case {
        const char* label;
        int crowd, after;
    };
    const Case cases[] = {
        {"+6", 4, 10},   {"\u22123", 4, 1}, {"\u221210", 4, 0}, {"\u00d73", 4, 12}, {"\u00d71", 4, 4},
        {"\u00f74", 10, 2}, {"\u00f70", 10, 10}, {"6", 4, -1}, {"+", 4, -1}, {"+6x", 4, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(CrowdRunnerBot::CrowdAfter(c.label, c.crowd), c.after) << c.label;
}

TEST_F(CrowdRunnerBotTest, TheBotTakesTheBetterGateOfEveryPairAndWinsOnNineteenSeedsOfTwentyAtLeast) {
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Load(seed);
        CrowdRunnerBot bot;
        autoplay::PlayToResult(bot, *input, 60 * 60);
        wins += Won() ? 1 : 0;
        for (size_t pair = 0; pair < layout::kGateChoices.size(); ++pair) {
            // The used gate of each pair is the helpful one.
            for (int side = 0; side < 2; ++side) {
                const LevelTorvikBuff& gate = Gate(static_cast<int>(pair), side);
                if (!gate.mIsUsed) continue;
                EXPECT_TRUE(gate.mBuffType == EBuffType::Add || gate.mBuffType == EBuffType::Mul)
                    << "seed " << seed << " pair " << pair;
            }
        }
    }
    EXPECT_GE(wins, 19);
}

}  // namespace
}  // namespace crowd_runner_test
