// The advertisement settings read from their TOML file, and the --ads policy string.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ads/AdSettings.h"
#include "platform/ads/AdPolicy.h"
#include "platform/core/ProcessReset.h"

namespace Ads = engine::Ads;

namespace {

// The name given here is only a label for messages, so the expected errors below begin with
// "settings.toml:" although no such file is opened.
std::optional<AdSettings> Parse(const std::string& text, std::string& error) {
    return AdSettings::Parse(text, "settings.toml", error);
}

// The reset comes first because installed settings last for the whole process, and an earlier
// test's would otherwise still be current. The written policy leaves out reward_at while no reward
// time is set.
TEST(AdSettingsTest, WithoutAFileTheSimulatedUnitsAndTheDefaultPolicyApply) {
    engine::ResetProcess();
    const AdSettings& settings = AdSettings::Current();
    EXPECT_EQ(settings.interstitialUnitId, "sim-interstitial-1");
    EXPECT_EQ(settings.rewardedUnitId, "sim-rewarded-1");
    EXPECT_EQ(Ads::FormatAdPolicy(settings.policy), "fill,nofailshow,reward,duration=5,latency=0");
}

// A default is held twice, in the shipped file and in a freshly constructed AdSettings, so
// changing one means changing the other. The policies are compared through their written form,
// which covers their items in one string.
TEST(AdSettingsTest, TheShippedSettingsFileHoldsTheBuiltInDefaults) {
    std::string error;
    auto shipped = AdSettings::Load(SIXTRIALS_SHIPPED_SETTINGS, error);
    ASSERT_TRUE(shipped) << error;
    AdSettings defaults;
    EXPECT_EQ(shipped->interstitialUnitId, defaults.interstitialUnitId);
    EXPECT_EQ(shipped->rewardedUnitId, defaults.rewardedUnitId);
    EXPECT_EQ(Ads::FormatAdPolicy(shipped->policy), Ads::FormatAdPolicy(defaults.policy));
}

TEST(AdSettingsTest, TheAdsTableSetsEveryKeyAndTheOlderDottedLinesReadTheSame) {
    // The table form also mixes what an edited file may contain: a UTF-8 byte order mark, CRLF and
    // LF endings, indentation, a blank line, a literal string and a last line without a newline.
    // The hex escape of the mark ends at '#', which is no hex digit.
    const std::string table =
        "\xEF\xBB\xBF# Ads for the store build\r\n"
        "[ads]\r\n"
        "interstitial_unit_id = \"sim-interstitial-1111111111\"\r\n"
        "\r\n"
        "  rewarded_unit_id='sim-rewarded-2222222222'  # a literal string\n"
        "\t# the simulated network\n"
        "fill = false\n"
        "fail_to_show = true\n"
        "reward = false\n"
        "reward_at_sec = 2.5\n"
        "duration_sec = 30\n"
        "latency_sec = 0.25";
    const std::string dotted =
        "# The form of older files: dotted keys, where the values are TOML too\n"
        "ads.interstitial_unit_id = \"sim-interstitial-1111111111\"\n"
        "ads.rewarded_unit_id     = \"sim-rewarded-2222222222\"\n"
        "ads.fill          = false\n"
        "ads.fail_to_show  = true\n"
        "ads.reward        = false\n"
        "ads.reward_at_sec = 2.5\n"
        "ads.duration_sec  = 30\n"
        "ads.latency_sec   = 0.25\n";
    // Both spellings must give the same settings. Each value differs from its default (fill is on,
    // the duration is 5 and so on), so a key that was read but not applied would show up here.
    for (const std::string& text : {table, dotted}) {
        std::string error;
        auto settings = Parse(text, error);
        ASSERT_TRUE(settings) << error;
        EXPECT_EQ(settings->interstitialUnitId, "sim-interstitial-1111111111");
        EXPECT_EQ(settings->rewardedUnitId, "sim-rewarded-2222222222");
        EXPECT_EQ(Ads::FormatAdPolicy(settings->policy),
                  "nofill,failshow,noreward,reward_at=2.5,duration=30,latency=0.25");
    }
    // A text that sets nothing is valid and is no error.
    std::string error;
    EXPECT_TRUE(Parse("# nothing set\n", error)) << error;
}

// Messages are compared whole: file, line, full dotted key, what was expected and what was found.
// A string value is shown in single quotes and other values bare, which tells the text '1s' from
// the number -1.
TEST(AdSettingsTest, AMistakeIsReportedWithTheFileAndTheLine) {
    const std::string knownKeys =
        "(known keys: ads.interstitial_unit_id, ads.rewarded_unit_id, ads.fill, ads.fail_to_show, ads.reward, "
        "ads.reward_at_sec, ads.duration_sec, ads.latency_sec)";
    // These two end in "got " so that a case can append the offending value. The id must name its
    // own format: a "sim-interstitial-1" is refused as a rewarded unit.
    const std::string interstitialId = "expected an ad unit id of the form \"sim-interstitial-<number>\", got ";
    const std::string rewardedId = "expected an ad unit id of the form \"sim-rewarded-<number>\", got ";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"[ads]\nfill = \"yes\"", "settings.toml:2: ads.fill: expected true or false, got 'yes'"},
        {"ads.reward = 1", "settings.toml:1: ads.reward: expected true or false, got 1"},
        {"ads.duration_sec = -1", "settings.toml:1: ads.duration_sec: expected a number of seconds from 0 to 3600, got -1"},
        {"ads.latency_sec = \"1s\"",
         "settings.toml:1: ads.latency_sec: expected a number of seconds from 0 to 60, got '1s'"},
        {"ads.reward_at_sec = inf",
         "settings.toml:1: ads.reward_at_sec: expected a number of seconds from 0 to 3600, got inf"},
        {"ads.rewarded_unit_id = \"test\"", "settings.toml:1: ads.rewarded_unit_id: " + rewardedId + "'test'"},
        {"ads.rewarded_unit_id = \"sim-interstitial-1\"",
         "settings.toml:1: ads.rewarded_unit_id: " + rewardedId + "'sim-interstitial-1'"},
        {"ads.interstitial_unit_id = \"sim-interstitial-\"",
         "settings.toml:1: ads.interstitial_unit_id: " + interstitialId + "'sim-interstitial-'"},
        {"[ads]\ninterstitial_unit_id = 5", "settings.toml:2: ads.interstitial_unit_id: " + interstitialId + "5"},
        {"ads.fill = true\r\nads.filll = true", "settings.toml:2: unknown key 'ads.filll' " + knownKeys},
        {"# fine\nfill = true", "settings.toml:2: unknown key 'fill' " + knownKeys},
        {"[ads]\n[ads.more]\nx = 1", "settings.toml:2: unknown key 'ads.more' " + knownKeys},
        {"ads = 5", "settings.toml:1: ads: expected the [ads] table, got 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Parse(c.text, error));
        EXPECT_EQ(error, c.error);
    }
}

// Only the position at the start of the message is compared, and a case without a column leaves
// the column open. In "ads.fill true" the key and the space take nine characters, so the
// unexpected 't' stands in column 10.
TEST(AdSettingsTest, ASyntaxErrorIsReportedWithTheFileTheLineAndTheColumn) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"ads.fill true", "settings.toml:1:10: "},
        {"# fine\n\n= true", "settings.toml:3:1: "},
        {"ads.fill = true\nads.fill = false", "settings.toml:2:"},  // set twice
        {"[ads]\nreward =", "settings.toml:2:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Parse(c.text, error));
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    }
    // A unit id of an older file, written without quotes.
    std::string error;
    // Besides the position, this mistake must earn a hint about quotes, since the bare id looks
    // right to whoever wrote it.
    EXPECT_FALSE(Parse("ads.interstitial_unit_id = sim-interstitial-1\n", error));
    EXPECT_EQ(error.rfind("settings.toml:1:", 0), 0u) << error;
    EXPECT_NE(error.find("(text values are written in quotes)"), std::string::npos) << error;
}

// The message carries the path as it was passed in and the system's own reason. A directory is
// tried as well as a missing file, and the two must give different reasons.
TEST(AdSettingsTest, LoadReadsTheFileAndNamesAnUnreadableOne) {
    std::string error;
    EXPECT_FALSE(AdSettings::Load("no-such-settings.toml", error));
    EXPECT_EQ(error, "no-such-settings.toml: cannot read the file: No such file or directory");
    EXPECT_FALSE(AdSettings::Load(::testing::TempDir(), error));
    EXPECT_EQ(error, ::testing::TempDir() + ": cannot read the file: Is a directory");

    const std::string path = ::testing::TempDir() + "ad_settings_test.toml";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the same path.
    std::ofstream(path) << "[ads]\nfill = false\nduration_sec = \"x\"\n";
    EXPECT_FALSE(AdSettings::Load(path, error));
    EXPECT_EQ(error, path + ":3: ads.duration_sec: expected a number of seconds from 0 to 3600, got 'x'");

    // Opening the file again truncates it, so the faulty duration line is gone. The same error
    // string is passed in again, still holding the previous message, and success is judged by the
    // returned value.
    std::ofstream(path) << "[ads]\nfill = false\n";
    auto settings = AdSettings::Load(path, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_FALSE(settings->policy.fill);
    std::remove(path.c_str());
}

// Install replaces the settings that Current returns for the whole process; resetting the process
// brings the built-in defaults back.
TEST(AdSettingsTest, InstalledSettingsLastUntilTheProcessIsReset) {
    AdSettings settings;
    settings.rewardedUnitId = "sim-rewarded-2";
    AdSettings::Install(settings);
    EXPECT_EQ(AdSettings::Current().rewardedUnitId, "sim-rewarded-2");
    engine::ResetProcess();
    EXPECT_EQ(AdSettings::Current().rewardedUnitId, AdSettings::kDefaultRewardedUnitId);
}

// Items are applied from left to right, so a later one wins: "nofill,fill,duration=1,duration=2"
// ends with fill and 2 seconds. Items that are not named keep the value of the base policy.
TEST(AdPolicyTest, APolicyStringAppliesItsItemsInOrderOnTopOfTheBase) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"fill,reward,duration=5", "fill,nofailshow,reward,duration=5,latency=0"},
        {"nofill", "nofill,nofailshow,reward,duration=5,latency=0"},
        {"failshow", "fill,failshow,reward,duration=5,latency=0"},
        {" noreward , latency=0.5 ", "fill,nofailshow,noreward,duration=5,latency=0.5"},
        {"reward_at=2,duration=30", "fill,nofailshow,reward,reward_at=2,duration=30,latency=0"},
        {"nofill,fill,duration=1,duration=2", "fill,nofailshow,reward,duration=2,latency=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto policy = Ads::ParseAdPolicy(c.text, Ads::AdPolicy{}, error);
        ASSERT_TRUE(policy) << error;
        EXPECT_EQ(Ads::FormatAdPolicy(*policy), c.result);
        // The written form must itself be a valid policy string, and parsing it must lose nothing.
        auto again = Ads::ParseAdPolicy(Ads::FormatAdPolicy(*policy), Ads::AdPolicy{}, error);
        ASSERT_TRUE(again) << error;
        EXPECT_EQ(Ads::FormatAdPolicy(*again), c.result) << "the written form reads back the same";
    }

    // With a base other than the default, the 12 seconds survive because "nofill" does not mention
    // a duration.
    Ads::AdPolicy fromFile;
    fromFile.durationSec = 12;
    std::string error;
    EXPECT_EQ(Ads::FormatAdPolicy(*Ads::ParseAdPolicy("nofill", fromFile, error)),
              "nofill,nofailshow,reward,duration=12,latency=0");
}

// Each text is tried as a latency (at most 60 seconds) and as a showing time (at most 3600),
// through the policy string and, where TOML can express it, through the settings file as well.
// Values too small for a float become 0, while values too large are refused.
TEST(AdPolicyTest, SecondsAreAnyDecimalNumberUpToTheLongestARunWaitsFor) {
    // This is 1e-61, far below the smallest float, and the next is 1e400, beyond the largest
    // double. They reach these sizes through many digits instead of an exponent.
    const std::string tinyFraction = "0." + std::string(60, '0') + "1";
    const std::string longWhole = "1" + std::string(400, '0');
    struct Case {
        std::string text;
        // This is the result under the latency limit; the wider limit for showings is handled in
        // the loop.
        std::optional<float> seconds;  // empty: refused, past the longest
        bool tomlNumber = true;        // the settings file is TOML: these are numbers there too
    };
    // TOML wants a digit on both sides of the point, so "7." and ".5" go to the policy string
    // only. In the last case, moving the point two places would take the exponent below what a
    // 64-bit integer holds.
    const Case cases[] = {
        {"5", 5},
        {"0.25", 0.25f},
        {"60", 60},
        {"7.", 7, false},
        {".5", 0.5f, false},
        {"1e-50", 0},  // below a float: no time at all
        {tinyFraction, 0},
        {"1e-400", 0, false},
        {"0.0001e-99999999999999999999", 0, false},
        {"3600", std::nullopt},  // a latency past a minute; a showing may last an hour
        {"3600.5", std::nullopt},
        {"1e39", std::nullopt},
        {"1e308", std::nullopt},
        {longWhole, std::nullopt, false},
        {"1e400", std::nullopt, false},
        {"1e99999999999999999999", std::nullopt, false},
        {"1e0009223372036854775807", std::nullopt, false},  // an exponent at the edge of a 64-bit integer
        {"0.01e-9223372036854775807", 0, false},
    };
    // What a policy keeps of the value, or the refusal's words in the error.
    auto expect = [](std::optional<float> kept, const std::string& error, std::optional<float> wanted,
                     const std::string& refusal) {
        // Comparing the optionals covers both sides: a refused value must be empty, and an
        // accepted one must be present and equal.
        EXPECT_EQ(kept, wanted) << error;
        if (!wanted) {
            EXPECT_NE(error.find(refusal), std::string::npos) << error;
        }
    };
    for (const Case& c : cases) {
        // The longest text has 401 digits, so the trace shows only its beginning.
        SCOPED_TRACE(c.text.substr(0, 40));
        // 3600 is the one case where the two limits disagree: refused as a latency, kept as a
        // duration or reward time. 3600.5 is past both.
        const std::optional<float> showing = c.text == "3600" ? std::optional<float>(3600) : c.seconds;
        std::string error;
        // Generic, because it unwraps optional settings as well as optional policies; a failed
        // parse becomes an empty value instead of a dereference.
        auto kept = [](const auto& policy, auto field) -> std::optional<float> {
            if (!policy) return std::nullopt;
            return field(*policy);
        };
        if (c.tomlNumber) {
            auto latency = Parse("ads.latency_sec = " + c.text, error);
            expect(kept(latency, [](auto& s) { return s.policy.latencySec; }), error, c.seconds,
                   "ads.latency_sec: expected a number of seconds from 0 to 60, got ");
            auto duration = Parse("ads.duration_sec = " + c.text, error);
            expect(kept(duration, [](auto& s) { return s.policy.durationSec; }), error, showing,
                   "ads.duration_sec: expected a number of seconds from 0 to 3600, got ");
        }
        auto latency = Ads::ParseAdPolicy("latency=" + c.text, Ads::AdPolicy{}, error);
        expect(kept(latency, [](auto& p) { return p.latencySec; }), error, c.seconds,
               "': expected a number of seconds from 0 to 60, got '");
        auto rewardAt = Ads::ParseAdPolicy("reward_at=" + c.text, Ads::AdPolicy{}, error);
        expect(kept(rewardAt, [](auto& p) { return p.rewardTimeSec(); }), error, showing,
               "': expected a number of seconds from 0 to 3600, got '");
    }
    // ParseSeconds is called directly because a policy string would split "1,5" at its comma. Text
    // that is not a plain non-negative decimal is refused, and the output keeps its earlier value.
    for (const char* notSeconds : {"-1", "-1e400", "inf", "nan", "1e", "0x10", "+5", "5s", "1,5"}) {
        float seconds = 3;
        EXPECT_FALSE(Ads::ParseSeconds(notSeconds, Ads::kLongestShowingSec, seconds)) << notSeconds;
        EXPECT_EQ(seconds, 3);
    }
}

// Three kinds of error are told apart: an empty string, an unknown item, and a known item with a
// bad value. "duration=" is of the last kind, with '' as its value, while "fill=1" is unknown
// because fill takes no value.
TEST(AdPolicyTest, AMalformedPolicyStringNamesTheItem) {
    const std::string items =
        "fill, nofill, failshow, nofailshow, reward, noreward, duration=SEC, reward_at=SEC, latency=SEC";
    struct Case {
        const char* text;
        std::string error;
    };
    const Case cases[] = {
        {"", "empty ad policy (expected a comma-separated list of " + items + ")"},
        {"fill,rewards", "unknown ad policy item 'rewards' (expected " + items + ")"},
        {"fill,,reward", "unknown ad policy item '' (expected " + items + ")"},
        {"duration=", "ad policy item 'duration=': expected a number of seconds from 0 to 3600, got ''"},
        {"latency=-2", "ad policy item 'latency=-2': expected a number of seconds from 0 to 60, got '-2'"},
        {"fill=1", "unknown ad policy item 'fill=1' (expected " + items + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Ads::ParseAdPolicy(c.text, Ads::AdPolicy{}, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
