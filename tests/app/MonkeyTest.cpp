// The soak: a seeded monkey over the game's real build list.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "AppFixture.h"
#include "app/HeadlessRunner.h"
#include "app/session/GameContent.h"
#include "platform/core/ProcessReset.h"
#include "scenes/BuildList.h"

namespace {

std::string MonkeyRun(std::uint32_t seed, double seconds, const std::string& tracePath = "") {
    app::SessionOptions options;
    options.monkeySeed = seed;
    options.seed = seed;
    options.secondsLimit = seconds;
    options.tracePath = tracePath;
    std::string summary = app::RunHeadless(std::move(options), app::GameContent::Game());
    engine::ResetProcess();
    return std::regex_replace(summary, std::regex("\"wallMs\":[0-9]+"), "\"wallMs\":_");
}

long long Field(const std::string& json, const std::string& name, size_t from = 0) {
    size_t at = json.find("\"" + name + "\":", from);
    if (at == std::string::npos) return -1;
    return std::stoll(json.substr(at + name.size() + 3));
}

/// Where each level's counts begin in a monkey summary.
std::vector<size_t> LevelsIn(const std::string& summary) {
    std::vector<size_t> levels;
    for (size_t at = summary.find("\"levels\":["); (at = summary.find("{\"visits\":", at + 1)) != std::string::npos;)
        levels.push_back(at);
    return levels;
}

const int kLevels = static_cast<int>(scenes::GameLevels().size());

}  // namespace

TEST(MonkeyTest, ASeededMonkeyVisitsEveryLevelOfTheBuildListAndRepeatsItsRun) {
    const double seconds = 30.0 * kLevels;
    std::string summary = MonkeyRun(6, seconds);
    EXPECT_EQ(MonkeyRun(6, seconds), summary) << "the same seed plays the same run";
    EXPECT_NE(MonkeyRun(7, seconds), summary);

    size_t monkey = summary.find("\n{\"monkey\":{");
    ASSERT_NE(monkey, std::string::npos) << summary;
    EXPECT_EQ(Field(summary, "frames"), std::llround(seconds * 60));
    EXPECT_GT(Field(summary, "events", monkey), 300);
    EXPECT_GT(Field(summary, "clicks", monkey), 0);
    EXPECT_GT(Field(summary, "botFrames", monkey), 0) << "the bots drive some stretches";
    EXPECT_GE(Field(summary, "sceneLoads", monkey), kLevels);
    // Every level has its visit; the frames it gets depend on where Next and Skip lead.
    std::vector<size_t> levels = LevelsIn(summary);
    ASSERT_EQ(levels.size(), static_cast<size_t>(kLevels));
    for (int i = 0; i < kLevels; ++i) {
        EXPECT_EQ(Field(summary, "visits", levels[i]), 1) << "level " << i;
        EXPECT_GT(Field(summary, "frames", levels[i]), 0) << "level " << i;
        for (const char* count : {"wins", "loses", "interstitials", "rewarded"})
            EXPECT_GE(Field(summary, count, levels[i]), 0) << "level " << i << " counts its " << count;
    }
}

TEST(MonkeyTest, LaterRoundsFindTheGameEventBagAsTheGameLeavesItAndPlayEveryLevelToItsResults) {
    // Three rounds of two-minute visits: the monkey leaves the tug of war and the marbles in the
    // middle of play, and comes back to them. One seed can leave a level without a win or a lose
    // by luck (and a level inserted before it changes what it gets), so each level is asked for
    // both over a few seeds.
    const std::vector<std::uint32_t> seeds = {1, 2, 3, 4};
    std::vector<long long> wins(static_cast<size_t>(kLevels)), loses(static_cast<size_t>(kLevels));
    long long interstitials = 0, rewarded = 0;
    for (std::uint32_t seed : seeds) {
        app_testing::ScratchFile trace("monkey-trace.jsonl");
        std::string summary = MonkeyRun(seed, 3 * kLevels * app::kMonkeyVisitSec, trace.path());
        std::vector<std::string> lines = trace.Lines();
        ASSERT_FALSE(lines.empty());
        auto refused = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Add error") != std::string::npos;
        });
        if (refused != lines.end())
            ADD_FAILURE() << "seed " << seed << ": a registration refused for a stale callback: " << *refused;

        size_t monkey = summary.find("\n{\"monkey\":{");
        ASSERT_NE(monkey, std::string::npos) << summary;
        std::vector<size_t> levels = LevelsIn(summary);
        ASSERT_EQ(levels.size(), static_cast<size_t>(kLevels));
        for (int i = 0; i < kLevels; ++i) {
            EXPECT_EQ(Field(summary, "visits", levels[i]), 3) << "seed " << seed << ", level " << i;
            wins[static_cast<size_t>(i)] += Field(summary, "wins", levels[i]);
            loses[static_cast<size_t>(i)] += Field(summary, "loses", levels[i]);
        }
        interstitials += Field(summary, "interstitials", monkey);
        rewarded += Field(summary, "rewarded", monkey);
    }
    // The bots' stretches see the levels through to the win page, the random ones to the lose page.
    for (int i = 0; i < kLevels; ++i) {
        const std::string name(scenes::SceneName(i));
        EXPECT_GT(wins[static_cast<size_t>(i)], 0) << name << " was never won";
        EXPECT_GT(loses[static_cast<size_t>(i)], 0) << name << " was never lost";
    }
    EXPECT_GT(interstitials, 0);
    EXPECT_GT(rewarded, 0);
}
