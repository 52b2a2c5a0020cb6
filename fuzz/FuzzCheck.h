// FuzzCheck: what every parser's fuzz target asserts of an error message, whatever the input: it
// is short and holds nothing a terminal would act on.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/Utf8.h"

namespace fuzz {

/// Longest message a parser may give: fixed words, a list of names, the file's name and two quoted
/// tokens (or the TOML parser's sentence of 200 characters), each of at most 80 characters written
/// as up to 12 bytes ("\xE2\x80\xAE" for a character that turns the text's direction).
inline constexpr size_t kLongestMessage = 4200;

/// A fuzzer's input as a file's name and its text: the bytes before the first NUL name the file (a
/// file name holds no NUL), the rest is its text; without a NUL, all of it is text and the name is
/// `fixedName`.
struct NamedText {
    std::string_view name, text;
};
inline NamedText SplitName(std::string_view input, std::string_view fixedName) {
    size_t nul = input.find('\0');
    if (nul == std::string_view::npos) return {fixedName, input};
    return {input.substr(0, nul), input.substr(nul + 1)};
}

/// Stops the fuzzer with `why` when `condition` fails.
inline void Check(bool condition, const char* why) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", why);
    std::abort();
}

inline void CheckMessage(std::string_view message) {
    Check(!message.empty(), "an error without a message");
    Check(message.size() <= kLongestMessage, "an error message longer than the longest a parser gives");
    for (char c : message) Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a control byte in an error message");
    for (std::string_view invisible : {"\xE2\x80\xAE", "\xE2\x81\xA6", "\xE2\x80\x8B", "\xEF\xBB\xBF"})
        Check(message.find(invisible) == std::string_view::npos, "a character that turns or hides text in an error message");
    for (size_t length; !message.empty(); message.remove_prefix(length)) {
        length = engine::Utf8SequenceLength(message);
        Check(length > 0, "an error message that is not UTF-8");
    }
}

}  // namespace fuzz
