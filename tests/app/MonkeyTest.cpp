// The random-input soak: a seeded monkey over the game's real build list.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/session/GameContent.h"
#include "platform/core/ProcessReset.h"
#include "scenes/BuildList.h"

namespace {

std::string MonkeyRun(std::uint32_t seed, double seconds) {
    app::SessionOptions options;
    options.monkeySeed = seed;
    options.seed = seed;
    options.secondsLimit = seconds;
    std::string summary = app::RunHeadless(std::move(options), app::GameContent::Game());
    engine::ResetProcess();
    return std::regex_replace(summary, std::regex("\"wallMs\":[0-9]+"), "\"wallMs\":_");
}

long long Field(const std::string& json, const std::string& name, size_t from = 0) {
    size_t at = json.find("\"" + name + "\":", from);
    if (at == std::string::npos) return -1;
    return std::stoll(json.substr(at + name.size() + 3));
}

}  // namespace

TEST(MonkeyTest, ASeededMonkeyVisitsEveryLevelOfTheBuildListAndRepeatsItsRun) {
    const int levels = static_cast<int>(scenes::GameLevels().size());
    const double seconds = 30.0 * levels;
    std::string summary = MonkeyRun(5, seconds);
    EXPECT_EQ(MonkeyRun(5, seconds), summary) << "the same seed plays the same run";
    EXPECT_NE(MonkeyRun(6, seconds), summary);

    size_t monkey = summary.find("\n{\"monkey\":{");
    ASSERT_NE(monkey, std::string::npos) << summary;
    EXPECT_EQ(Field(summary, "frames"), std::llround(seconds * 60));
    EXPECT_GT(Field(summary, "events", monkey), 1000);
    EXPECT_GT(Field(summary, "clicks", monkey), 0);
    EXPECT_GE(Field(summary, "sceneLoads", monkey), levels);
    // Every level has its visit; the frames it gets depend on where Next and Skip lead.
    size_t level = summary.find("\"levels\":[", monkey);
    for (int i = 0; i < levels; ++i) {
        level = summary.find("{\"visits\":", level + 1);
        ASSERT_NE(level, std::string::npos) << "level " << i;
        EXPECT_EQ(Field(summary, "visits", level), 1) << "level " << i;
        EXPECT_GT(Field(summary, "frames", level), 0) << "level " << i;
    }
}
