/*
 * Checks how the text of an input script becomes a list of timed events, and how a faulty script
 * is refused. Most tests hand text straight to the parser; the last goes through files on disk.
 * Two helpers carry the short cases: one returns the single event of a one-line script, the other
 * turns the thrown error into text that can be compared. Events are expected in order of time,
 * with the line they came from, and errors start with the source name and usually the line number.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/session/InputScript.h"

using app::InputEvent;
using app::InputScript;
using app::InputScriptError;
using app::ParseInputScript;
using Verb = InputEvent::Verb;

namespace {

// For text that yields exactly one event, so not for a hold, which yields two. A wrong count is
// reported and a default event returned, which keeps the caller from indexing an empty list. The
// script itself is dropped, so a click's path cannot be looked up from the result.
InputEvent Only(const std::string& text) {
    InputScript script = ParseInputScript(text, "test.txt");
    EXPECT_EQ(script.events.size(), 1u) << text;
    return script.events.empty() ? InputEvent{} : script.events[0];
}

// Catches only the parser's own error type; another exception escapes and fails the test. The
// fallback text matches none of the expected messages, so accepted input shows up as a failure.
std::string ErrorOf(const std::string& text) {
    try {
        ParseInputScript(text, "bad.txt");
    } catch (const InputScriptError& error) {
        return error.what();
    }
    return "(no error)";
}

}  // namespace

TEST(InputScriptTest, EachVerbReadsItsArguments) {
    InputEvent down = Only("1.5 down 100 200");
    EXPECT_EQ(down.verb, Verb::Down);
    EXPECT_DOUBLE_EQ(down.timeSec, 1.5);
    EXPECT_TRUE(down.hasPosition);
    EXPECT_FLOAT_EQ(down.position.x, 100);
    EXPECT_FLOAT_EQ(down.position.y, 200);

    InputEvent up = Only("2 up");
    // A release may leave out its position, and the flag tells that apart from a release at 0, 0.
    EXPECT_EQ(up.verb, Verb::Up);
    EXPECT_FALSE(up.hasPosition);
    EXPECT_TRUE(Only("2 up 5 6").hasPosition);

    EXPECT_EQ(Only("0 move -3.5 7").verb, Verb::Move);
    EXPECT_FLOAT_EQ(Only("0 move -3.5 7").position.x, -3.5f);
    EXPECT_EQ(Only("0 tap 1 2").verb, Verb::Tap);

    // Clicks are parsed as a whole script because an event holds only an index, and the script is
    // needed to turn it back into a path. The first and third lines name the same path and must
    // share one index.
    InputScript clicks = ParseInputScript("0 click Canvas/Main Panel/开始 按钮\n1 click Canvas/Next\n2 click Canvas/Main Panel/开始 按钮\n", "test.txt");
    ASSERT_EQ(clicks.events.size(), 3u);
    EXPECT_EQ(clicks.events[0].verb, Verb::Click);
    EXPECT_EQ(clicks.PathOf(clicks.events[0]), "Canvas/Main Panel/开始 按钮");  // the rest of the line, spaces and all
    EXPECT_EQ(clicks.PathOf(clicks.events[1]), "Canvas/Next");
    EXPECT_EQ(clicks.events[2].pathIndex, clicks.events[0].pathIndex) << "a path is kept once";

    EXPECT_EQ(Only("0 keydown Space").verb, Verb::KeyDown);
    EXPECT_EQ(Only("0 keydown Space").key, engine::KeyCode::Space);
    EXPECT_EQ(Only("0 keyup LeftShift").key, engine::KeyCode::LeftShift);
    EXPECT_EQ(Only("0 keyup Alpha7").key, engine::KeyCode::Alpha7);
    EXPECT_EQ(Only("3 start").verb, Verb::Start);
}

TEST(InputScriptTest, HoldIsAPressAndAReleaseThatLaterLinesMayComeBefore) {
    InputScript script = ParseInputScript("1 hold 10 20 2\n2 keydown W\n", "t");
    ASSERT_EQ(script.events.size(), 3u);
    EXPECT_EQ(script.events[0].verb, Verb::Down);
    EXPECT_EQ(script.events[1].verb, Verb::KeyDown);
    EXPECT_EQ(script.events[2].verb, Verb::Up);
    EXPECT_DOUBLE_EQ(script.events[2].timeSec, 3);
    EXPECT_FLOAT_EQ(script.events[2].position.y, 20);  // let go where it was held
    EXPECT_EQ(script.events[2].line, 1);
}

TEST(InputScriptTest, RelativeTimesCountFromThePreviousLine) {
    // The times add up as 0 + 0.5 = 0.5, then 2 as written, then 2 + 0.25 = 2.25, and +0 stays at
    // 2.25. An absolute time thus becomes the new base for the relative ones after it.
    InputScript script = ParseInputScript("+0.5 down 1 1\n2 move 2 2\n+0.25 up\n+0 tap 3 3\n", "t");
    ASSERT_EQ(script.events.size(), 4u);
    EXPECT_DOUBLE_EQ(script.events[0].timeSec, 0.5);
    EXPECT_DOUBLE_EQ(script.events[1].timeSec, 2);
    EXPECT_DOUBLE_EQ(script.events[2].timeSec, 2.25);
    EXPECT_DOUBLE_EQ(script.events[3].timeSec, 2.25);
}

TEST(InputScriptTest, CommentsBlankLinesWindowsLineEndsAndAByteOrderMarkAreAccepted) {
    InputScript script =
        ParseInputScript("\xEF\xBB\xBF# a comment\r\n\r\n   \t\n  # indented comment\n1\tdown\t4 5\r\n", "t");
    ASSERT_EQ(script.events.size(), 1u);
    EXPECT_EQ(script.events[0].line, 5);
    EXPECT_EQ(script.source, "t");
    EXPECT_TRUE(ParseInputScript("", "empty").events.empty());
}

// Calls for a sort that is stable. If events of the same time could trade places, the release
// might come before its press or after the second one.
TEST(InputScriptTest, EqualTimesKeepTheOrderTheyWereWrittenIn) {
    InputScript script = ParseInputScript("1 down 0 0\n1 up\n1 down 0 0\n", "t");
    ASSERT_EQ(script.events.size(), 3u);
    EXPECT_EQ(script.events[0].verb, Verb::Down);
    EXPECT_EQ(script.events[1].verb, Verb::Up);
    EXPECT_EQ(script.events[2].line, 3);
}

TEST(InputScriptTest, AFaultyLineIsReportedWithTheFileAndItsLineNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"0 jump", "bad.txt:1: unknown verb 'jump'"},
        {"# ok\n\n1 down 1", "bad.txt:3: 'down' takes X and Y, got 1 value"},
        {"1 down 1 2 3", "bad.txt:1: 'down' takes X and Y, got 3 values"},
        {"1 tap x 2", "bad.txt:1: position 'x 2' is not two numbers of pixels"},
        {"1 move 1 nan", "bad.txt:1: position '1 nan' is not two numbers of pixels"},
        {"1 up 5", "bad.txt:1: 'up' takes no position or X and Y, got 1 value"},
        {"soon down 1 2", "bad.txt:1: time 'soon' is not a number of seconds"},
        {"-1 down 1 2", "bad.txt:1: time '-1' is not a number of seconds"},
        {"1.2.3 up", "bad.txt:1: time '1.2.3' is not a number of seconds"},
        {"inf up", "bad.txt:1: time 'inf' is not a number of seconds"},
        {"2 up\n1 up", "bad.txt:2: time 1 is before the previous line's time"},
        {"5", "bad.txt:1: a time needs a verb after it"},
        {"1 click", "bad.txt:1: 'click' needs the object path of a button"},
        {"1 click   ", "bad.txt:1: 'click' needs the object path of a button"},
        {"1 keydown", "bad.txt:1: 'keydown' takes a key name, got 0 values"},
        {"1 keyup Spcae", "bad.txt:1: unknown key 'Spcae'"},
        {"1 keyup None", "bad.txt:1: unknown key 'None'"},
        {"1 start now", "bad.txt:1: 'start' takes no arguments, got 1 value"},
        {"1 hold 1 2", "bad.txt:1: 'hold' takes X, Y and a duration in seconds, got 2 values"},
        {"1 hold 1 2 0", "bad.txt:1: hold duration '0' is not a positive number of seconds"},
        {"1 hold 1 2 -1", "bad.txt:1: hold duration '-1' is not a positive number of seconds"},
        {"1 DOWN 1 2", "bad.txt:1: unknown verb 'DOWN'"},
        // Times are checked once added up: each number is finite, their sum need not be.
        {"+1e308 up\n+1e308 up", "bad.txt:2: time '+1e308' adds up past any number of seconds"},
        {"1.7e308 up\n+1e308 up", "bad.txt:2: time '+1e308' adds up past any number of seconds"},
        {"1e308 hold 1 2 1e308", "bad.txt:1: hold duration '1e308' ends past any number of seconds"},
    };
    // Only the start of the message is compared, so text may follow it.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text).rfind(c.message, 0), 0u) << c.text << " gave: " << ErrorOf(c.text);
}

TEST(InputScriptTest, AFileThatCannotBeReadIsReportedByName) {
    auto dir = std::filesystem::temp_directory_path();
    std::string missing = (dir / "sixtrials-no-such-input.txt").string();
    // The inner catch checks the wording and then throws again, because the macro only sees what
    // leaves its block.
    EXPECT_THROW(
        {
            try {
                app::LoadInputScript(missing);
            } catch (const InputScriptError& e) {
                EXPECT_EQ(std::string(e.what()), missing + ": cannot open the input file");
                throw;
            }
        },
        InputScriptError);
    // On Linux a folder can be opened for reading and fails only when read, so a check of the open
    // alone would let it pass as an empty script.
    EXPECT_THROW(app::LoadInputScript(dir.string()), InputScriptError);

    // The process number keeps test processes running side by side from sharing the file.
    std::string path = (dir / ("sixtrials-input-" + std::to_string(::getpid()) + ".txt")).string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded.
    std::ofstream(path) << "0 start\n1 jump\n";
    try {
        app::LoadInputScript(path);
        // Without this line a load that throws nothing would pass unnoticed, as the check sits in
        // the catch.
        ADD_FAILURE() << "no error";
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(path + ":2: unknown verb 'jump'", 0), 0u) << e.what();
    }
    std::filesystem::remove(path);
}
