// The level's bot on the real scene: it starts play through the HUD's pages and plays duels to a
// result, during which the counts always add up, the turns alternate and the pile shows the count.
#include "autoplay/BotRegistry.h"
#include "autoplay/MarblesBot.h"
#include "autoplay/MarblesOdds.h"
#include "autoplay/PlayToResult.h"
#include "flow/LevelOutcome.h"
#include "flow/PageShow.h"
#include "tests/marbles/MarblesLevel.h"

namespace marbles_test {
namespace {

using MarblesBotTest = MarblesLevel;

TEST_F(MarblesBotTest, TheRegistryGivesTheMarblesBotForTheMarblesScene) {
    auto bot = autoplay::CreateBot(BuildIndex());
    EXPECT_NE(dynamic_cast<autoplay::MarblesBot*>(bot.get()), nullptr);
}

TEST(MarblesOddsTest, TheBestHonestPlayWinsAboutThreeDuelsInFourFromTenAgainstTen) {
    autoplay::MarblesOdds odds;
    const double fromTheStart = 0.5 * odds.WinChance(10, true) + 0.5 * odds.WinChance(10, false);
    EXPECT_NEAR(fromTheStart, 0.774, 0.002);
    EXPECT_EQ(odds.Hide(2), 2) << "with two, hiding both wins or loses the duel at once";
    EXPECT_TRUE(odds.CallOdd(10)) << "against ten, picks of 1 to 3 make odd likelier";
}

TEST_F(MarblesBotTest, TheBotPressesThroughTheStartPagesBeforeItPlays) {
    Load();
    autoplay::MarblesBot bot;
    autoplay::PlayToResult(bot, *input, 2 * 60);
    EXPECT_FALSE(Shown("Canvas/PlayerPanel/startPanel"));
    EXPECT_TRUE(Shown("Canvas/PlayerPanel/top/levelTitle"));
}

class MarblesBotSeedTest : public MarblesBotTest, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    /// Every marble shown is at rest on an anchor and none is held in the player's fist.
    static bool Settled() {
        if (MyHolder().childCount() > 0) return false;
        for (const auto& object : engine::Engine::Current().objects()) {
            Marble* marble = object->GetComponent<Marble>();
            if (!marble || !object->activeInHierarchy()) continue;
            Transform* anchor = marble->transform().parent();
            if (!anchor || anchor->parent() != &At(layout::kMarbleRootPath).transform()) return false;
            if ((marble->transform().position() - anchor->position()).sqrMagnitude() > 1e-6f) return false;
        }
        return true;
    }
};

TEST_P(MarblesBotSeedTest, TheBotPlaysToAResultWithTheScoreAlwaysReadable) {
    Load(GetParam());
    autoplay::MarblesBot bot;
    std::vector<Turn> turns;
    int settledChecks = 0;
    for (int frame = 0; frame < 60 * 600 && CurrentLevelOutcome() == LevelOutcome::None; ++frame) {
        bot.Frame(*input);
        Step();
        const GameMgr& duel = Duel();
        ASSERT_EQ(duel.mPlayerNumber + duel.mEnemyNumber, 20) << "frame " << frame;
        ASSERT_GE(duel.mPlayerNumber, 0);
        ASSERT_GE(duel.mEnemyNumber, 0);
        if (turns.empty() || turns.back() != duel.mGameTurn) {
            turns.push_back(duel.mGameTurn);
            // A turn begins 2.8 s after the last call: the bot's few marbles have landed by then.
            if (duel.mGameTurn != Turn::None && Settled()) {
                EXPECT_EQ(Occupied(), duel.mPlayerNumber) << "the pile, as turn " << turns.size() << " begins";
                ++settledChecks;
            }
        }
    }
    ASSERT_NE(CurrentLevelOutcome(), LevelOutcome::None);
    EXPECT_GT(settledChecks, 0);
    Simulate(8);  // every flight of the last exchange lands
    EXPECT_TRUE(Settled());
    EXPECT_EQ(Occupied(), Duel().mPlayerNumber);
    for (size_t i = 2; i < turns.size(); ++i) EXPECT_NE(turns[i], turns[i - 1]) << "turn " << i;
    EXPECT_EQ(CurrentLevelOutcome() == LevelOutcome::Win, Duel().mEnemyNumber < 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MarblesBotSeedTest, ::testing::Values(1u, 2u, 3u, 9u, 2024u, 4000000000u));

}  // namespace
}  // namespace marbles_test
