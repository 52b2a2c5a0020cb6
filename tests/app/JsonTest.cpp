/*
 * Compares JSON strings and numbers with the exact text expected, and checks UTF-8 decoding on its
 * own. The append functions add to a string the caller owns, so small wrappers hand each call a
 * fresh one and return what was written. Malformed bytes come out as U+FFFD whether text is
 * quoted, sanitized or walked by code point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/session/Json.h"
#include "app/session/Utf8.h"

namespace {

std::string Quoted(std::string_view text) {
    std::string out;
    app::json::AppendString(out, text);
    return out;
}

std::string Number(double value) {
    std::string out;
    app::json::AppendNumber(out, value);
    return out;
}

}  // namespace

TEST(JsonTest, StringsAreEscapedAndUtf8PassesThrough) {
    struct Case {
        std::string text, json;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\path", R"("C:\\path")"},
        {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
        {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
        {"\x1f\b\f", R"("\u001f\b\f")"},
        {"插页广告间隔未满一分钟", "\"插页广告间隔未满一分钟\""},
        {"emoji \xF0\x9F\x8E\xB2", "\"emoji \xF0\x9F\x8E\xB2\""},
        {"/slash and \x7f", "\"/slash and \x7f\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Quoted(c.text), c.json);
}

TEST(JsonTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const std::string kReplacement = "\xEF\xBF\xBD";
    struct Case {
        std::string text, json;
    };
    // Each bad byte here gets its own replacement, so the cut E4 B8 gives two. F4 90 80 80 would
    // decode to 0x110000, just past the last code point 0x10FFFF, and gives four.
    const Case cases[] = {
        {"\xff", "\"" + kReplacement + "\""},
        {"a\x80z", "\"a" + kReplacement + "z\""},
        {"\xC3", "\"" + kReplacement + "\""},                       // cut short at the end
        {"\xE4\xB8", "\"" + kReplacement + kReplacement + "\""},   // cut three-byte sequence
        {"\xC0\xAF", "\"" + kReplacement + kReplacement + "\""},   // overlong '/'
        {"\xED\xA0\x80", "\"" + kReplacement + kReplacement + kReplacement + "\""},  // a surrogate
        {"\xF4\x90\x80\x80", "\"" + kReplacement + kReplacement + kReplacement + kReplacement + "\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Quoted(c.text), c.json);
    EXPECT_EQ(app::utf8::Sanitize("ok\xffok"), "ok" + kReplacement + "ok");
}

TEST(JsonTest, CodePointsAreDecodedInOrder) {
    std::u32string decoded;
    // Sequences of one, two, three and four bytes, then a stray byte: 11 bytes in, five code
    // points out.
    app::utf8::ForEachCodePoint("A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8E\xB2\xff", [&](char32_t c) { decoded += c; });
    EXPECT_EQ(decoded, U"A\u00e9\u4e2d\U0001F3B2\uFFFD");
}

TEST(JsonTest, NumbersAreShortAndAlwaysValid) {
    EXPECT_EQ(Number(3), "3");
    EXPECT_EQ(Number(1.5), "1.5");
    EXPECT_EQ(Number(1.0 / 60), "0.016667");
    EXPECT_EQ(Number(-0.25), "-0.25");
    EXPECT_EQ(Number(-0.0000001), "0");
    // The limit is on decimals: six significant digits would print just 300.
    EXPECT_EQ(Number(300.000016), "300.000016");
    EXPECT_EQ(Number(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(Number(std::nan("")), "null");
}
