/*
 * Checks the command line at two levels. Parsing alone yields a CommandLine or a UsageError whose
 * text is compared. Whole runs go through RunSixTrials with string streams in place of the
 * standard ones, so the exit code, output and errors can all be checked: 0 for success, 2 for bad
 * arguments or input files, 1 for output that cannot be written. A run uses process-wide engine
 * state, so each is followed by ResetProcess before another starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "AppFixture.h"
#include "app/SixTrials.h"
#include "app/session/CommandLine.h"

using app::CommandLine;
using app::ParseCommandLine;
using app::UsageError;

namespace {

// Puts the program's name first, as main receives it. The vector borrows its pointers, so strings
// passed in must outlive it, and there is no closing null: callers pass the size as argc.
std::vector<const char*> Argv(std::initializer_list<const char*> args) {
    std::vector<const char*> argv{"sixtrials"};
    argv.insert(argv.end(), args);
    return argv;
}

CommandLine Parse(std::initializer_list<const char*> args) {
    auto argv = Argv(args);
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// An accepted command line gives a marker text instead of an exception, so a case that should have
// been refused fails its comparison readably. Exceptions other than UsageError pass through.
std::string UsageErrorOf(std::initializer_list<const char*> args) {
    try {
        Parse(args);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "(accepted)";
}

struct Outcome {
    int exitCode;
    std::string out, err;
};

Outcome RunProgram(std::initializer_list<const char*> args) {
    auto argv = Argv(args);
    std::ostringstream out, err;
    int code = app::RunSixTrials(static_cast<int>(argv.size()), argv.data(), out, err);
    // The engine is reset before returning, so that one test can make several runs without the
    // earlier ones showing through.
    engine::ResetProcess();
    return {code, out.str(), err.str()};
}

}  // namespace

TEST(CommandLineTest, OptionsTakeTheirValuesSeparatelyOrAfterAnEqualsSign) {
    CommandLine cl = Parse({"--headless", "--level", "1", "--seed=42", "--seconds", "2.5", "--until-result",
                            "--autoplay", "--input", "in.txt", "--trace=t.jsonl", "--ads", "nofill,duration=2",
                            "--settings", "s.toml"});
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.session.level, 1);
    EXPECT_EQ(cl.session.seed, 42u);
    // Tells a seed that was typed from a default one, which the value alone could not.
    EXPECT_TRUE(cl.seedGiven);
    EXPECT_DOUBLE_EQ(cl.session.secondsLimit, 2.5);
    EXPECT_TRUE(cl.session.untilResult);
    EXPECT_TRUE(cl.session.autoplay);
    EXPECT_EQ(cl.inputPath, "in.txt");
    EXPECT_EQ(cl.session.tracePath, "t.jsonl");
    EXPECT_EQ(cl.session.adsPolicy, "nofill,duration=2");
    EXPECT_EQ(cl.settingsPath, "s.toml");

    EXPECT_FALSE(cl.fixedStep);

    EXPECT_FALSE(cl.lowGraphics);

    CommandLine window = Parse({"--screenshot", "shot.png", "--at", "2", "--fixed-step", "--low-graphics"});
    EXPECT_FALSE(window.headless);
    EXPECT_TRUE(window.fixedStep);
    EXPECT_TRUE(window.lowGraphics);
    EXPECT_EQ(window.screenshotPath, "shot.png");
    EXPECT_DOUBLE_EQ(window.screenshotAtSec, 2);

    CommandLine recording = Parse({"--record", "play.txt", "--seed", "5"});
    EXPECT_EQ(recording.session.recordPath, "play.txt");
    // The option --fixed-step was not given here; --record turns it on.
    EXPECT_TRUE(recording.fixedStep) << "a recording replays headless in fixed frames";
    EXPECT_DOUBLE_EQ(window.session.secondsLimit, 0);  // the window runs until the player quits
    EXPECT_FALSE(window.seedGiven);
}

TEST(CommandLineTest, HeadlessRunsAreBoundedEvenWithoutSeconds) {
    EXPECT_DOUBLE_EQ(Parse({"--headless"}).session.secondsLimit, app::kDefaultHeadlessSeconds);
    // Waiting for a result does not lift the limit, otherwise a level that is never won or lost
    // would run forever.
    EXPECT_DOUBLE_EQ(Parse({"--headless", "--until-result"}).session.secondsLimit, app::kDefaultHeadlessSeconds);
}

TEST(CommandLineTest, TheMonkeysSeedIsTheGamesSeedUnlessOneIsGiven) {
    CommandLine monkey = Parse({"--headless", "--monkey", "9"});
    EXPECT_EQ(monkey.session.monkeySeed, 9u);
    EXPECT_EQ(monkey.session.seed, 9u);
    EXPECT_TRUE(monkey.seedGiven);  // the window keeps it too
    // The explicit seed wins for the game, whatever number the monkey was given.
    EXPECT_EQ(Parse({"--monkey=9", "--seed", "2"}).session.seed, 2u);
    EXPECT_FALSE(Parse({"--headless"}).session.monkeySeed);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. Any text after the expected message is left open.
    EXPECT_EQ(UsageErrorOf({"--monkey", "x"}).rfind("--monkey: expected a whole number from 0 to 4294967295, got 'x'", 0), 0u);
}

TEST(CommandLineTest, AFaultyCommandLineNamesTheOption) {
    // Keep this a plain aggregate. An initializer_list does not own its elements; initialised in
    // braces like this, their arrays live as long as the table, but a list copied out of it would
    // not keep them alive.
    struct Case {
        std::initializer_list<const char*> args;
        const char* message;
    };
    // The edges matter here: 4294967296 is one more than 32 bits hold, -1 must be refused rather
    // than wrap round to 4294967295, and "inf" reads as a number but is no usable limit. Messages
    // for excluded pairs name the options in a fixed order: --record before --headless still gives
    // "--headless excludes --record".
    const Case cases[] = {
        {{"--bogus"}, "unexpected argument '--bogus'"},
        {{"level"}, "unexpected argument 'level'"},
        {{"--level"}, "--level: 1 required N missing"},
        {{"--level", "two"}, "--level: expected a build index, got 'two'"},
        {{"--level", "1.5"}, "--level: expected a build index, got '1.5'"},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "--seed: expected a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--seconds", "0"}, "--seconds: expected a positive number of seconds, got '0'"},
        {{"--seconds", "-2"}, "--seconds: expected a positive number of seconds, got '-2'"},
        {{"--seconds", "inf"}, "--seconds: expected a positive number of seconds, got 'inf'"},
        {{"--at", "1"}, "--at requires --screenshot"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at: expected a number of seconds, got '-1'"},
        {{"--headless", "--screenshot", "a.png"}, "--headless excludes --screenshot"},
        {{"--record", "play.txt", "--headless"}, "--headless excludes --record"},
        {{"--record", "play.txt", "--autoplay"}, "--autoplay excludes --record"},
        {{"--headless=maybe"}, "Could not convert: --headless = maybe"},
        {{"--trace="}, "--trace: 1 required FILE missing"},
        {{"--input", ""}, "--input: expected a value, got nothing"},
        {{"--ads", "sometimes"}, "--ads: unknown ad policy item 'sometimes'"},
        {{"--ads", "duration=soon"}, "--ads: ad policy item 'duration=soon'"},
    };
    for (const Case& c : cases) {
        std::string message = UsageErrorOf(c.args);
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

TEST(SixTrialsTest, BadCommandLinesAndBadInputFilesExitWithCodeTwoAndAMessage) {
    app_testing::ScratchFile input("bad-input.txt"), settings("bad.toml");
    input.Write("0 start\n\n2 press 1 2\n");
    settings.Write("[ads]\nfill = \"sometimes\"\n");
    struct Case {
        std::initializer_list<const char*> args;
        std::string message;
    };
    // The c_str() pointers belong to the scratch files above, which must therefore outlive this
    // table.
    const Case cases[] = {
        {{"--headless", "--bogus"}, "sixtrials: unexpected argument '--bogus'"},
        {{"--headless", "--input", input.path().c_str()}, "sixtrials: " + input.path() + ":3: unknown verb 'press'"},
        {{"--headless", "--input", "/no/such/input.txt"}, "sixtrials: /no/such/input.txt: cannot open the input file"},
        {{"--headless", "--settings", settings.path().c_str()}, "sixtrials: " + settings.path() + ":2: ads.fill: expected true or false"},
        {{"--headless", "--settings", "/no/such.toml"}, "sixtrials: /no/such.toml: cannot read"},
        {{"--headless", "--level", "99"}, "sixtrials: level 99 is not in the build list"},
        {{"--headless", "--trace", "/no/such/dir/t.jsonl"}, "sixtrials: /no/such/dir/t.jsonl: cannot write the trace file"},
    };
    for (const Case& c : cases) {
        Outcome outcome = RunProgram(c.args);
        EXPECT_EQ(outcome.exitCode, 2) << c.message;
        EXPECT_EQ(outcome.err.rfind(c.message, 0), 0u) << outcome.err;
        // A refused run leaves standard output empty, so a script reading it never takes an error
        // for a summary.
        EXPECT_EQ(outcome.out, "") << c.message;
    }
}

TEST(SixTrialsTest, AHeadlessRunPrintsOneSummaryLine) {
    Outcome outcome = RunProgram({"--headless", "--seconds", "1", "--seed", "3"});
    EXPECT_EQ(outcome.exitCode, 0);
    // One second at 60 frames a second gives 60 frames. The prefix stops at wallMs because
    // measured time differs from run to run; the seed behind it is checked on its own.
    EXPECT_EQ(outcome.out.rfind(R"({"level":0,"result":"none","time":1,"frames":60,"wallMs":)", 0), 0u) << outcome.out;
    EXPECT_NE(outcome.out.find(R"(,"seed":3})"), std::string::npos);
    EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 1);
}

TEST(SixTrialsTest, HelpListsTheOptionsInTheirGroupsAndVersionTellsTheVersion) {
    Outcome help = RunProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Each option under its group's heading, the groups in this order.
    size_t at = 0;
    for (const char* text : {"--version", "Game:", "--level N=0", "--seed", "--autoplay", "--monkey", "--input", "Headless runs:",
                             "--headless", "--seconds", "--until-result", "--trace", "Ads:", "--ads", "--settings",
                             "Window:", "--fixed-step", "--low-graphics", "--screenshot", "--at", "--record"}) {
        // Each search starts from the last hit, so a text that occurs only earlier in the help
        // counts as missing. After a miss the position stays put, and the remaining texts are
        // still checked in order.
        size_t found = help.out.find(text, at);
        EXPECT_NE(found, std::string::npos) << text << " after " << help.out.substr(0, at);
        if (found != std::string::npos) at = found;
    }
    // The version request wins over --headless: no game is run and no summary line is printed.
    Outcome version = RunProgram({"--version", "--headless"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, app::VersionText() + "\n");
    EXPECT_EQ(version.out.rfind("sixtrials ", 0), 0u);
}

TEST(SixTrialsTest, OutputThatCannotBeWrittenFailsTheRunWithTheFilesName) {
    // A full disk: the trace file opens, but its writes, flush and close fail.
    Outcome fullDisk = RunProgram({"--headless", "--seconds", "0.5", "--trace", "/dev/full"});
    // The code is 1 here, while a trace path that cannot even be opened gives 2, as in the table
    // of bad inputs above.
    EXPECT_EQ(fullDisk.exitCode, 1);
    EXPECT_EQ(fullDisk.err, "sixtrials: /dev/full: cannot write the trace file: No space left on device\n");
    // The summary line is withheld when the trace could not be written in full.
    EXPECT_EQ(fullDisk.out, "");

    // A standard output that takes nothing.
    auto argv = Argv({"--headless", "--seconds", "0.1"});
    // A stream without a buffer is in a failed state from the start, so every write to it fails.
    // RunProgram supplies its own working stream, so this run is made by hand and has to reset the
    // engine itself.
    std::ostream closedOut(nullptr);
    std::ostringstream err;
    EXPECT_EQ(app::RunSixTrials(static_cast<int>(argv.size()), argv.data(), closedOut, err), 1);
    engine::ResetProcess();
    EXPECT_EQ(err.str(), "sixtrials: cannot write the summary line to the standard output\n");
}
