// A token quoted in an error message: cut when long, and printable whatever bytes it holds.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/MessageText.h"

using engine::ShownInMessage;

TEST(MessageTextTest, LongTokensAreCutAndBytesThatAreNotPrintableUtf8AreEscaped) {
    const std::string forty(engine::kMessageTokenLimit, '7');
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"sometimes", "sometimes"},
        {"", ""},
        {forty, forty},
        {forty + "8", forty + "..."},
        {std::string(10'000'000, '9'), std::string(engine::kMessageTokenLimit, '9') + "..."},
        {"caf\xC3\xA9 \xE5\x85\xB3\xE5\x8D\xA1", "caf\xC3\xA9 \xE5\x85\xB3\xE5\x8D\xA1"},  // UTF-8 passes whole
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7F" "ELF\x02\x01\xFF", "\\x7FELF\\x02\\x01\\xFF"},
        {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
        {"\xC2\x85", "\\xC2\\x85"},               // a C1 control character
        {"\xE4\xB8", "\\xE4\\xB8"},               // a cut sequence
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},      // a UTF-16 surrogate
        {"txt.\xE2\x80\xAEgpj", "txt.\\xE2\\x80\\xAEgpj"},  // U+202E turns what follows backwards
        {"a\xE2\x81\xA6" "b\xE2\x81\xA9", "a\\xE2\\x81\\xA6b\\xE2\\x81\\xA9"},  // U+2066 and U+2069 isolate
        {"in\xE2\x80\x8Bput \xEF\xBB\xBF\xE2\x80\x8F", "in\\xE2\\x80\\x8Bput \\xEF\\xBB\\xBF\\xE2\\x80\\x8F"},  // zero-width
        {"\xE2\x80\xA8\xE2\x80\x94", "\\xE2\\x80\\xA8\xE2\x80\x94"},  // a line separator; an em dash prints
        {std::string(100, '\xFF'), [] {          // escaped characters count once each
             std::string s;
             for (size_t i = 0; i < engine::kMessageTokenLimit; ++i) s += "\\xFF";
             return s + "...";
         }()},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownInMessage(c.text), c.shown) << c.shown;
}
