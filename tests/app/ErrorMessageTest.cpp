// What the parsers quote of a bad token: a 10-million-digit number or a binary file's bytes make a
// short message that is safe to print.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/AdSettings.h"
#include "app/session/CommandLine.h"
#include "app/session/InputScript.h"
#include "platform/ads/AdPolicy.h"
#include "platform/core/MessageText.h"

namespace {

// Returns the parser's message, or "(accepted)" when nothing is thrown, so a bad token that gets
// through fails the comparison with the expected text.
std::string InputScriptError(const std::string& text) {
    try {
        app::ParseInputScript(text, "play.txt");
    } catch (const app::InputScriptError& error) {
        return error.what();
    }
    return "(accepted)";
}

// This parser reports failure through its result and an out parameter instead of an exception; the
// helper brings it to the same form as the others.
std::string SettingsError(const std::string& text) {
    std::string error;
    return AdSettings::Parse(text, "settings.toml", error) ? "(accepted)" : error;
}

std::string PolicyError(const std::string& text) {
    std::string error;
    return engine::Ads::ParseAdPolicy(text, engine::Ads::AdPolicy{}, error) ? "(accepted)" : error;
}

std::string CommandLineError(const std::string& option, const std::string& value) {
    const char* argv[] = {"sixtrials", option.c_str(), value.c_str()};
    try {
        // With an empty value the count stops at the option, so the parser sees a lone argument
        // and not an empty one after it.
        app::ParseCommandLine(value.empty() ? 2 : 3, argv);
    } catch (const app::UsageError& error) {
        return error.what();
    }
    return "(accepted)";
}

}  // namespace

TEST(ErrorMessageTest, EveryParserQuotesABadTokenShortAndPrintable) {
    const std::string huge(10'000'000, '9');
    // The length is given because the bytes include NULs, at which the string would otherwise end
    // after seven. The literal is split after \x7F because E is a hex digit and would be read as
    // part of the escape.
    const std::string binary("\x7F" "ELF\x02\x01\x01\0\0\0\xFF\xFE", 12);
    const std::string hugeShown = engine::ShownInMessage(huge), binaryShown = engine::ShownInMessage(binary);
    struct Case {
        std::string message;
        // Only the start of the message, so a case can leave the wording of the TOML parser open
        // and check just the file and line.
        std::string expected;
    };
    const Case cases[] = {
        {InputScriptError(huge + " start"), "play.txt:1: time '" + hugeShown + "' is not a number"},
        {InputScriptError(binary + " start"), "play.txt:1: time '" + binaryShown + "' is not a number"},
        {InputScriptError("0 " + binary), "play.txt:1: unknown verb '" + binaryShown + "'"},
        {InputScriptError("0 tap " + huge + "x 1"), "play.txt:1: position '" + engine::ShownInMessage(huge + "x") + " 1'"},
        {InputScriptError("0 keydown " + binary), "play.txt:1: unknown key '" + binaryShown + "'"},
        {SettingsError("ads.duration_sec = \"" + huge + "s\""), "settings.toml:1: ads.duration_sec: expected a number of seconds from 0 to 3600, got '" + std::string(engine::kMessageTokenLimit - 1, '9')},
        {SettingsError("ads.fill = " + binary), "settings.toml:1:"},  // a TOML syntax error
        {SettingsError(binary + " = 1"), "settings.toml:1:"},
        {SettingsError("ads.fill = fa\x1bse"), "settings.toml:1:"},  // the parser's own words quote the byte
        {SettingsError(std::string(100'000, 'k') + " = 1"), "settings.toml:1: unknown key '" + std::string(engine::kMessageTokenLimit, 'k') + "...'"},
        {PolicyError("duration=" + huge + "s"), "ad policy item '" + engine::ShownInMessage("duration=" + huge) + "': expected a number of seconds from 0 to 3600, got '" + hugeShown + "'"},
        {PolicyError(binary), "unknown ad policy item '" + binaryShown + "'"},
        {CommandLineError("--level", huge), "--level: expected a build index, got '" + hugeShown + "'"},
        {CommandLineError("--\x7F\x01\xFF", ""), "unexpected argument '--\\x7F\\x01\\xFF'"},  // argv holds no NUL
    };
    for (const Case& c : cases) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Failure output is cut to 300 characters, as a message that failed to shorten its
        // token could run to millions.
        EXPECT_EQ(c.message.rfind(c.expected, 0), 0u) << c.message.substr(0, 300);
        EXPECT_LT(c.message.size(), 400u);
        // Read as unsigned, since where char is signed a byte from 0x80 up would be negative and
        // fail the test against 0x20.
        for (unsigned char byte : c.message)
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "a control byte in: " << c.message.substr(0, 300);
    }
}
