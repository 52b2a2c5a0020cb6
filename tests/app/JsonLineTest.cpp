// How the trace and the summary use the JSON library: field order, text the game logs, numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/session/JsonLine.h"

namespace {

// Both helpers reduce a check to comparing text: one puts a string in a one-field object and
// serialises the whole line, the other turns a double into a JSON value and dumps it alone. The
// tables pair each input with the exact characters expected.
std::string TextLine(const std::string& text) {
    app::json::Object line;
    line["text"] = text;
    return app::json::Line(line);
}

std::string NumberText(double value) { return app::json::Number(value).dump(); }

}  // namespace

TEST(JsonLineTest, FieldsKeepTheirOrderOnOneLine) {
    app::json::Object line;
    line["frame"] = 3;
    line["time"] = app::json::Number(0.05);
    line["type"] = "active";
    line["active"] = false;
    // Keys sorted by name would put active first, so this holds only if insertion order is kept.
    EXPECT_EQ(app::json::Line(line), R"({"frame":3,"time":0.05,"type":"active","active":false})");
}

TEST(JsonLineTest, LoggedTextIsEscapedUtf8PassesThroughAndBadBytesBecomeReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string text, json;
    };
    // The explicit length 9 keeps the text past the embedded NUL. The overlong pair yields two
    // replacements and the surrogate three, yet the cut E4 B8 yields one for its two bytes.
    const Case cases[] = {
        {"say \"hi\" C:\\path\n\t", R"({"text":"say \"hi\" C:\\path\n\t"})"},
        {std::string("nul\0bell\x07", 9), R"({"text":"nul\u0000bell\u0007"})"},
        {"插页广告 \xF0\x9F\x8E\xB2", "{\"text\":\"插页广告 \xF0\x9F\x8E\xB2\"}"},
        {"a\x80z\xff", "{\"text\":\"a" + r + "z" + r + "\"}"},
        {"\xC0\xAF", "{\"text\":\"" + r + r + "\"}"},                  // overlong '/'
        {"\xED\xA0\x80", "{\"text\":\"" + r + r + r + "\"}"},          // a surrogate
        {"cut \xE4\xB8", "{\"text\":\"cut " + r + "\"}"},              // a sequence cut short
    };
    for (const Case& c : cases) EXPECT_EQ(TextLine(c.text), c.json);
}

TEST(JsonLineTest, NumbersHaveAtMostSixDecimalsAndAreAlwaysValid) {
    struct Case {
        double value;
        const char* text;
    };
    // As a float, 1/60 still rounds to the same six decimals; -0.0000001 rounds to zero and loses
    // its sign. JSON has no infinity or NaN, hence null.
    const Case cases[] = {
        {3, "3"},
        {1.5, "1.5"},
        {1.0 / 60, "0.016667"},
        {static_cast<float>(1.0 / 60), "0.016667"},
        {-0.25, "-0.25"},
        {-0.0000001, "0"},
        {300.000016, "300.000016"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}
