// The game binary against hostile input: command lines, input scripts, settings files and outputs
// that cannot be written. Each ends with its exit code and one short, printable message.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "ShellCommand.h"
#include "VirtualDisplay.h"

namespace {

// What one finished run of the binary left behind. The two streams are kept apart because the
// messages are judged on standard error alone, while standard output must be empty for refused
// input.
struct Outcome {
    int exitCode;
    std::string out, err;
};

/// Runs `shellWords` after the binary with its stderr apart; `redirect` applies to the binary's run
/// (">/dev/full", ">&-").
Outcome RunBinary(const std::string& shellWords, const std::string& redirect = "") {
    // Standard error goes through a file because the shell helper hands back one stream of text.
    // The file is read only after the command has ended, so it holds the whole message.
    app_testing::ScratchFile err("hostile-stderr.txt");
    Outcome outcome;
    // The words are spliced into a shell command as they are, so a caller must quote whatever the
    // shell would split or expand. The redirection stands inside the braces, next to the binary,
    // so that closing standard output or sending it to a full device affects the binary and not
    // the shell around it.
    outcome.exitCode = app_testing::RunShell("{ " SIXTRIALS_BINARY " " + shellWords + " " + redirect + " 2>'" + err.path() + "'; }",
                                             outcome.out);
    std::ifstream in(err.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    outcome.err = text.str();
    return outcome;
}

/// A message fit for a terminal: at most `limit` bytes, and nothing but printable text and line ends.
::testing::AssertionResult BoundedAndPrintable(const std::string& message, size_t limit = 700) {
    // The size is checked first and only 200 bytes are quoted, so a runaway message does not flood
    // the test's own report.
    if (message.size() > limit)
        return ::testing::AssertionFailure() << message.size() << " bytes: " << message.substr(0, 200) << "...";
    // The byte is unsigned on purpose. With a signed char the bytes of UTF-8 text are negative,
    // would compare below 0x20 and be reported as control bytes. Line feed is the one control byte
    // let through; a tab or a carriage return fails.
    for (unsigned char byte : message)
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F)
            return ::testing::AssertionFailure() << "a control byte " << static_cast<int>(byte) << " in: " << message;
    // Characters that turn the text's direction or hide in it: U+202E, U+2066, U+200B.
    for (const char* invisible : {"\xE2\x80\xAE", "\xE2\x81\xA6", "\xE2\x80\x8B"})
        if (message.find(invisible) != std::string::npos)
            return ::testing::AssertionFailure() << "an invisible character in: " << message;
    // Reached only when the size, the control bytes and the three hidden characters have been
    // checked, so success covers the whole message.
    return ::testing::AssertionSuccess();
}

// Makes one shell word of a path. Single quotes keep spaces, semicolons and raw escape bytes
// literal, but cannot hold a single quote, so the path must not contain one.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

// Works from a table: the input files are written first, then one loop runs the binary once per
// row and applies the same checks to whatever it printed. A new kind of bad input normally needs
// only a file and a row. The last lines then look at the inputs themselves, which the rows naming
// an input as an output must have left alone.
TEST(HostileInputTest, EveryHostileInputEndsWithItsExitCodeAndAShortPrintableMessage) {
    using app_testing::ScratchFile;
    // The files live until the test ends, because the table below keeps their paths and the runs
    // open them by name.
    ScratchFile deepKey("deep-key.toml"), deepHeader("deep-header.toml"), deepArrays("deep-arrays.toml"),
        farLatency("far-latency.toml"), badFill("bad-fill.toml"), infiniteTimes("infinite-times.txt"),
        infiniteHold("infinite-hold.txt"), badVerb("bad-verb.txt"), closedOutTrace("closed-out-trace.jsonl"),
        quoteThenDottedKey("quote-then-dotted-key.toml"), quoteThenArrays("quote-then-arrays.toml"),
        script("script.txt"), settings("settings.toml"), scriptLink("script-link.txt");
    // Each "a." adds one level of table, so 40,000 of them nest far past the limit of 100 while
    // the file stays well under the 1 MB size limit. The refusal therefore has to come from the
    // depth and not from the size.
    std::string dotted;
    for (int i = 0; i < 40'000; ++i) dotted += "a.";
    deepKey.Write(dotted + "a = 1\n");               // 80 KB
    deepHeader.Write("[" + dotted + "a]\nfill = true\n");
    // The brackets balance, so the depth is what there is to refuse. They stand on the second
    // line, which is why the expected message says ":2:" where the two dotted keys say ":1:".
    deepArrays.Write("[ads]\nfill = " + std::string(5'000, '[') + std::string(5'000, ']') + "\n");
    // 1e308 is still a finite double, so it reads as a number and has to be stopped by the range
    // of 0 to 60 seconds.
    farLatency.Write("[ads]\nlatency_sec = 1e308\n");
    badFill.Write("[ads]\nfill = \"sometimes\"\n");
    infiniteTimes.Write("0 start\n+1e308 tap 1 1\n+1e308 tap 1 1\n");
    // The start and the duration are each finite; only the release time, 1e308 + 1e308, overflows.
    infiniteHold.Write("1e308 hold 1 1 1e308\n");
    badVerb.Write("0 start\n1 press 1 2\n");
    // A multi-line string may end in four quotes: what follows is read, not skipped (205 KB).
    std::string parts;
    // The string before this key closes with four quotes, so its value is a followed by one quote.
    // A depth check that took the fourth quote for the start of another string would pass over the
    // dotted key and miss its 100,000 levels.
    for (int i = 0; i < 100'000; ++i) parts += "a.";
    quoteThenDottedKey.Write("x = [ \"\"\"a\"\"\"\", { " + parts + "a = 1 } ]\n");
    // Five quotes close this string: two belong to its value and three end it. The array opened
    // after "x =" accounts for the one extra closing bracket, so 1 + 150 opening brackets meet 151
    // closing ones, and the nesting is 151 deep.
    quoteThenArrays.Write("x = [ '''a'''\'\', " + std::string(150, '[') + std::string(151, ']') + "\n");
    // Inputs that an output would overwrite, by name and by another name of the same file.
    script.Write("0 start\n");
    settings.Write("[ads]\nfill = true\n");
    // link() fails when the new name already exists, so anything left at that path is removed
    // first.
    std::remove(scriptLink.path().c_str());
    // A hard link gives the same file a second name with nothing in the path to show it. Comparing
    // the path strings would not catch this pair; the identity of the files has to be compared.
    // Without the link those rows would test nothing, hence the assertion.
    ASSERT_EQ(::link(script.path().c_str(), scriptLink.path().c_str()), 0);
    // Raw escape bytes go in and must come back spelled out, as in the expected
    // "\x1B]0;owned\x07", so that printing the path does not drive the terminal.
    const std::string escapes = "/tmp/\x1b]0;owned\x07\x1b[2J";  // sets the terminal's title, clears it
    // A single name of 4,000 bytes is longer than common file systems allow, so opening it fails.
    // The rows expect only the first few letters; the limit of 700 bytes is what makes the binary
    // shorten the rest.
    const std::string longPath = "/tmp/" + std::string(4'000, 'p');

    // One row of the table. The last member is left out of most rows and is then an empty string,
    // which is found in whatever was printed, so those rows make no claim about it.
    struct Case {
        std::string words;     // after the binary, as the shell reads them
        std::string redirect;  // of the binary's standard output
        int exitCode;
        std::string message;   // how stderr begins
        std::string printed;   // what stdout holds, when it matters
    };
    // One second keeps a row short even if the binary accepts the input it should refuse.
    const std::string headless = "--headless --seconds 1 ";
    // Exit code 2 stands for input refused and 1 for an output that failed. /dev/zero never ends,
    // so those rows return only if reading stops at the size limit. /dev/full takes an open but
    // fails writes with "No space left on device". ">&-" starts the binary with descriptor 1
    // closed; the next file opened would normally get that number, and the summary would then land
    // in the trace. The seeds 010 and 09 must come back as 10 and 9: read as octal, the first
    // would be 8 and the second no number.
    const Case cases[] = {
        // Settings files.
        {headless + "--settings " + Quoted(deepKey.path()), "", 2,
         "sixtrials: " + deepKey.path() + ":1: tables and values nested more than 100 deep"},
        {headless + "--settings " + Quoted(deepHeader.path()), "", 2,
         "sixtrials: " + deepHeader.path() + ":1: tables and values nested more than 100 deep"},
        {headless + "--settings " + Quoted(deepArrays.path()), "", 2,
         "sixtrials: " + deepArrays.path() + ":2: tables and values nested more than 100 deep"},
        {headless + "--settings " + Quoted(quoteThenDottedKey.path()), "", 2,
         "sixtrials: " + quoteThenDottedKey.path() + ":1: tables and values nested more than 100 deep"},
        {headless + "--settings " + Quoted(quoteThenArrays.path()), "", 2,
         "sixtrials: " + quoteThenArrays.path() + ":1: tables and values nested more than 100 deep"},
        {headless + "--settings /dev/zero", "", 2, "sixtrials: /dev/zero: larger than 1 MB"},
        {headless + "--settings " + Quoted(farLatency.path()), "", 2,
         "sixtrials: " + farLatency.path() + ":2: ads.latency_sec: expected a number of seconds from 0 to 60, got 1e+308"},
        {headless + "--settings " + Quoted(badFill.path()), "", 2,
         "sixtrials: " + badFill.path() + ":2: ads.fill: expected true or false, got 'sometimes'"},
        {headless + "--settings /no/such.toml", "", 2, "sixtrials: /no/such.toml: cannot read the file"},
        {headless + "--settings /tmp", "", 2, "sixtrials: /tmp: cannot read the file"},
        // Ad policies that would hold a run for good.
        {headless + "--ads latency=1e308", "", 2,
         "sixtrials: --ads: ad policy item 'latency=1e308': expected a number of seconds from 0 to 60, got '1e308'"},
        {headless + "--ads duration=1e39", "", 2,
         "sixtrials: --ads: ad policy item 'duration=1e39': expected a number of seconds from 0 to 3600, got '1e39'"},
        // Input scripts.
        {headless + "--input /dev/zero", "", 2, "sixtrials: /dev/zero: larger than 64 MB"},
        {headless + "--input " + Quoted(infiniteTimes.path()), "", 2,
         "sixtrials: " + infiniteTimes.path() + ":3: time '+1e308' adds up past any number of seconds"},
        {headless + "--input " + Quoted(infiniteHold.path()), "", 2,
         "sixtrials: " + infiniteHold.path() + ":1: hold duration '1e308' ends past any number of seconds"},
        {headless + "--input " + Quoted(badVerb.path()), "", 2, "sixtrials: " + badVerb.path() + ":2: unknown verb 'press'"},
        {headless + "--input /tmp", "", 2, "sixtrials: /tmp: is a folder, not an input file"},
        // Paths: bounded and printable in every message.
        {headless + "--input " + Quoted(escapes), "", 2,
         "sixtrials: /tmp/\\x1B]0;owned\\x07\\x1B[2J: cannot open the input file"},
        {headless + "--settings " + Quoted(escapes), "", 2, "sixtrials: /tmp/\\x1B]0;owned\\x07\\x1B[2J: cannot read the file"},
        {headless + "--trace " + Quoted(escapes + "/t.jsonl"), "", 2,
         "sixtrials: /tmp/\\x1B]0;owned\\x07\\x1B[2J/t.jsonl: cannot write the trace file"},
        {headless + "--input " + Quoted("/tmp/txt.\xE2\x80\xAEgpj\xE2\x81\xA6\xE2\x80\x8B"), "", 2,
         "sixtrials: /tmp/txt.\\xE2\\x80\\xAEgpj\\xE2\\x81\\xA6\\xE2\\x80\\x8B: cannot open the input file"},
        {headless + "--input " + Quoted(longPath), "", 2, "sixtrials: /tmp/ppppp"},
        {headless + "--trace " + Quoted(longPath), "", 2, "sixtrials: /tmp/ppppp"},
        // Command lines.
        {headless + "--level 99", "", 2, "sixtrials: level 99 is not in the build list"},
        {headless + "--level " + std::string(10'000, '9'), "", 2, "sixtrials: --level: expected a build index, got '99999"},
        {headless + "--level 010", "", 2, "sixtrials: level 10 is not in the build list"},  // decimal, not octal
        {"--headless --seconds 0.05 --seed 010", "", 0, "", "\"seed\":10}"},
        {"--headless --seconds 0.05 --seed 09", "", 0, "", "\"seed\":9}"},
        {"--screenshot s.png --at 5 --seconds 1", "", 2,
         "sixtrials: --at 5: the run ends at --seconds 1, before the screenshot would be taken"},
        {headless + "--seed -1", "", 2, "sixtrials: --seed: expected a whole number from 0 to 4294967295, got '-1'"},
        {headless + "--seconds inf", "", 2, "sixtrials: --seconds: expected a positive number of seconds, got 'inf'"},
        {headless + Quoted("--\x1b[2J"), "", 2, "sixtrials: unexpected argument '--\\x1B[2J'"},
        {Quoted("--headless=\x1b]0;owned\x07"), "", 2, "sixtrials: Could not convert: --headless = \\x1B]0;owned\\x07"},
        // Outputs that are inputs: nothing is written.
        {headless + "--input " + Quoted(script.path()) + " --trace " + Quoted(script.path()), "", 2,
         "sixtrials: --trace " + script.path() + ": the same file as --input " + script.path()},
        {headless + "--input " + Quoted(script.path()) + " --trace " + Quoted(scriptLink.path()), "", 2,
         "sixtrials: --trace " + scriptLink.path() + ": the same file as --input " + script.path()},
        {headless + "--settings " + Quoted(settings.path()) + " --trace " + Quoted(settings.path()), "", 2,
         "sixtrials: --trace " + settings.path() + ": the same file as --settings " + settings.path()},
        {"--seconds 1 --input " + Quoted(script.path()) + " --record " + Quoted(scriptLink.path()), "", 2,
         "sixtrials: --record " + scriptLink.path() + ": the same file as --input " + script.path()},
        {"--at 0 --settings " + Quoted(settings.path()) + " --screenshot " + Quoted(settings.path()), "", 2,
         "sixtrials: --screenshot " + settings.path() + ": the same file as --settings " + settings.path()},
        // Outputs that cannot be written.
        {headless + "--trace /dev/full", "", 1, "sixtrials: /dev/full: cannot write the trace file: No space left on device"},
        {headless, ">/dev/full", 1, "sixtrials: cannot write the summary line to the standard output"},
        {headless, ">&-", 1, "sixtrials: cannot write the summary line to the standard output"},
        {"--help", ">/dev/full", 1, "sixtrials: cannot write the help to the standard output"},
        {"--help", ">&-", 1, "sixtrials: cannot write the help to the standard output"},
        {"--version", ">/dev/full", 1, "sixtrials: cannot write the version to the standard output"},
        {"--version", ">&-", 1, "sixtrials: cannot write the version to the standard output"},
        // A closed standard output: the trace file opened later must not take its number.
        {headless + "--trace " + Quoted(closedOutTrace.path()), ">&-", 1,
         "sixtrials: cannot write the summary line to the standard output"},
    };
    for (const Case& c : cases) {
        // The words are cut because some rows carry thousands of characters, such as the level of
        // 10,000 nines.
        SCOPED_TRACE(c.words.substr(0, 120) + " " + c.redirect);
        Outcome outcome = RunBinary(c.words, c.redirect);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err.substr(0, 300);
        // rfind with position 0 can match only at the very start, which makes this a test of the
        // prefix. The rest of the message is free, so advice after it may change without touching
        // the table.
        EXPECT_EQ(outcome.err.rfind(c.message, 0), 0u) << outcome.err.substr(0, 300);
        EXPECT_TRUE(BoundedAndPrintable(outcome.err));
        // Refused input must leave standard output empty, so a program reading the summary from
        // there does not mistake an error for a result.
        if (c.exitCode == 2) {
            EXPECT_EQ(outcome.out, "");
        }
        EXPECT_NE(outcome.out.find(c.printed), std::string::npos) << outcome.out;
    }
    // Opening an output usually empties the file, so a check made after opening would already have
    // destroyed the input. The hard link shares its contents with the script, so damage done
    // through either name shows here.
    EXPECT_EQ(script.Lines(), std::vector<std::string>{"0 start"}) << "the inputs are as they were";
    EXPECT_EQ(settings.Lines(), (std::vector<std::string>{"[ads]", "fill = true"}));
}

// Guards against output that grows with the input. The many identical starts are played in one
// short run, then the warnings are counted in what it printed on standard error.
TEST(HostileInputTest, AScriptOfMillionsOfLinesPlaysWithItsWarningsSaidAFewTimesThenCounted) {
    app_testing::ScratchFile script("starts.txt");
    std::string text;
    // Eight bytes a line make 4,000,000 bytes, well under the 64 MB allowed for a script, so the
    // file is played and not refused. With the same time on each line they fall due together.
    for (int i = 0; i < 500'000; ++i) text += "0 start\n";  // 4 MB; each start's clicks find no button
    script.Write(text);
    Outcome outcome = RunBinary("--headless --seconds 1 --input " + Quoted(script.path()));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.substr(0, 300);
    EXPECT_LT(outcome.err.size(), 4'000u) << outcome.err.substr(0, 300);
    const std::string noButton = ": no active button at '";
    size_t said = 0;
    for (size_t at = outcome.err.find(noButton); at != std::string::npos; at = outcome.err.find(noButton, at + 1)) ++said;
    // Five warnings are printed in full and the others only counted. The sum is 500,000 starts of
    // three clicks each, 1,500,000 in all; less the 3 that find their button and the 5 that are
    // said, 1,499,992 are left for the closing line.
    EXPECT_EQ(said, 5u);
    // The first start's three clicks find their buttons; five of the rest are said.
    EXPECT_NE(outcome.err.find(script.path() + ": 1499992 more warnings of no active button left out\n"), std::string::npos)
        << outcome.err;
}

// The recording and the screenshot are written by the windowed run, so this needs a virtual
// display. Where there is none the test is skipped and not failed.
TEST(HostileInputTest, AWindowOutputThatCannotBeWrittenFailsTheRunWithOurLineAlone) {
    if (!app_testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/deps.sh installs it)";
    // The expected texts include the line end, so nothing may be appended to the system's reason.
    for (auto [output, line] : {std::pair{"--record /dev/full", "sixtrials: /dev/full: cannot write the recording: No space left on device\n"},
                                std::pair{"--screenshot /dev/full", "sixtrials: /dev/full: cannot write the screenshot: No space left on device\n"}}) {
        SCOPED_TRACE(output);
        std::string printed;
        int code = app_testing::RunUnderXvfb(std::string(SIXTRIALS_BINARY " --seed 1 --seconds 0.5 ") + output, &printed);
        EXPECT_EQ(code, 1) << printed;
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
        // By default libpng prints its own errors to standard error under its name. Finding that
        // name means a second message reached the user beside the binary's.
        EXPECT_EQ(printed.find("libpng"), std::string::npos) << "the encoder's own words stay unsaid: " << printed;
    }
}

// Shows that waiting does not shut signals out. Opening a FIFO blocks until some process opens the
// other end, and here none does, so the binary is held in the middle of a read or an open until
// the signal arrives. The slow ad load is the same kind of wait, but inside a frame.
TEST(HostileInputTest, ASignalEndsAtOnceARunWaitingForAFileOrAnAdLoad) {
    app_testing::ScratchFile fifo("no-writer.fifo"), start("start.txt");
    start.Write("0 start\n");  // the level's start asks for its advertisements
    // mkfifo, like link, refuses a name that is already taken.
    std::remove(fifo.path().c_str());
    ASSERT_EQ(::mkfifo(fifo.path().c_str(), 0600), 0);
    struct Case {
        std::string words;
        const char* signal;
        int exitCode;
        std::string said;  // in what it printed
    };
    const std::string f = Quoted(fifo.path());
    // A run ended by a signal reports 128 plus its number, as shells do: 128 + 2 for INT, 128 + 15
    // for TERM and 128 + 1 for HUP. The first three rows name what was being waited for; the last
    // has a session under way and so marks its summary as interrupted.
    const Case cases[] = {
        {"--headless --settings " + f, "INT", 130, "sixtrials: SIGINT while reading the settings file " + fifo.path() + "\n"},
        {"--headless --input " + f, "TERM", 143, "sixtrials: SIGTERM while reading the input script " + fifo.path() + "\n"},
        {"--headless --trace " + f, "HUP", 129, "sixtrials: SIGHUP while opening the trace file " + fifo.path() + "\n"},
        // A fixed frame waits for every ad load in flight: a minute's load, cut short.
        {"--headless --seconds 5 --ads latency=60 --input " + Quoted(start.path()), "INT", 130, ",\"interrupted\":\"SIGINT\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        std::string out;
        auto started = std::chrono::steady_clock::now();
        // timeout sends the signal after one second. Without --preserve-status it would return its
        // own 124 and hide the exit code under test.
        int code = app_testing::RunShell(
            std::string("timeout --preserve-status -s ") + c.signal + " 1 " SIXTRIALS_BINARY " " + c.words, out);
        // Twenty seconds leaves room for a slow machine, yet is far below the 60 seconds of the ad
        // load, so a run that sat out the load fails here.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << "ended at once, not after the wait";
        EXPECT_EQ(code, c.exitCode) << out.substr(0, 300);
        EXPECT_NE(out.find(c.said), std::string::npos) << out.substr(0, 300);
    }
    // A plain return and not a skip: the headless half has been checked by now, and a skip would
    // report the whole test as not run.
    if (!app_testing::HaveXvfb()) return;
    // The window's outputs: the recording opens with the session, the screenshot at its moment.
    for (auto [words, said] : {std::pair{"--record " + f, "sixtrials: SIGINT while opening the recording " + fifo.path() + "\n"},
                               std::pair{"--at 0 --screenshot " + f, "sixtrials: SIGINT while opening the screenshot " + fifo.path() + "\n"}}) {
        SCOPED_TRACE(words);
        std::string printed;
        // timeout is part of the command run on the display, so the signal goes to the binary and
        // not to the display server.
        int code = app_testing::RunUnderXvfb("timeout --preserve-status -s INT 2 " SIXTRIALS_BINARY " " + words, &printed);
        EXPECT_EQ(code, 130) << printed.substr(0, 300);
        EXPECT_NE(printed.find(said), std::string::npos) << printed.substr(0, 300);
    }
}

// Signals a run that is busy and not waiting, and checks that it stops in good order: the right
// exit code, both summary lines, and a trace with no line cut short.
TEST(HostileInputTest, AStopSignalEndsTheRunBetweenFramesWithItsTraceWholeAndSaysSo) {
    for (auto [signal, exitCode] : {std::pair{"INT", 130}, std::pair{"TERM", 143}, std::pair{"HUP", 129}}) {
        SCOPED_TRACE(signal);
        app_testing::ScratchFile trace("signalled-trace.jsonl");
        std::string out;
        // A run far longer than the test, signalled once its trace shows it under way. The signal
        // goes to `timeout`, which passes it on: a shell's background job would ignore SIGINT.
        const std::string tracePath = "'" + trace.path() + "'";
        // The shell starts the run in the background, polls until the trace has 200 lines or 1,200
        // tries of 0.05 s (about a minute) have passed, then signals and waits for the exit code.
        // --preserve-status is left out here: a signal passed on still yields the binary's own
        // code, while a run that lasts the full 120 s yields 124 and fails the check below.
        int code = app_testing::RunShell(
            std::string("timeout -s ") + signal + " 120 " SIXTRIALS_BINARY " --headless --monkey 2 --seconds 1000000 --trace " +
                tracePath + " 2>/dev/null & run=$!; tries=0; "
                "while [ \"$(cat " + tracePath + " 2>/dev/null | wc -l)\" -lt 200 ] && [ $tries -lt 1200 ]; do "
                "sleep 0.05; tries=$((tries + 1)); done; kill -" + signal + " $run; wait $run",
            out);
        EXPECT_EQ(code, exitCode) << out.substr(0, 300);
        EXPECT_NE(out.find(std::string(",\"interrupted\":\"SIG") + signal + "\"}\n"), std::string::npos) << out.substr(0, 300);
        EXPECT_NE(out.find("\n{\"monkey\":{"), std::string::npos) << "the monkey's summary follows";
        std::vector<std::string> lines = trace.Lines();
        // Stops the test on an empty trace as well, since the call to back() below needs at least
        // one character.
        ASSERT_GT(lines.size(), 100u);
        // The file is read again as raw bytes, because a list of lines does not tell whether the
        // last one had its line end.
        std::ifstream in(trace.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.back(), '\n') << "the trace ends on a whole line";
        // A record is one object to a line, so a line broken off by the signal would lack its
        // closing brace.
        for (const std::string& line : lines) ASSERT_TRUE(line.front() == '{' && line.back() == '}') << line;
    }
}

// Writing to a pipe nobody reads raises SIGPIPE, which by default kills the process without a
// word. The expected message and exit code 1 show that the binary outlives it and reports the
// failed write like any other.
TEST(HostileInputTest, AClosedPipeIsAWriteThatFailsByName) {
    std::string out;
    // The reader goes after ten bytes; a run's trace goes on for many more.
    app_testing::RunShell("{ { " SIXTRIALS_BINARY " --headless --monkey 1 --seconds 600 --trace /dev/stdout 2>&3; "
                          "echo \"exit $?\" >&3; } | head -c 10 >/dev/null; } 3>&1 | grep -v '^\\['",
                          out);
    EXPECT_EQ(out, "sixtrials: /dev/stdout: cannot write the trace file: Broken pipe\nexit 1\n");
}
