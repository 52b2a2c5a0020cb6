// Utf8: keeps text that comes from the game valid UTF-8 on its way to JSON and to the font.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app::utf8 {

/// Length of the valid UTF-8 sequence at the start of `text` (1 for ASCII), or 0 when the bytes
/// there are not one (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
size_t SequenceLength(std::string_view text);

/// The code points of `text`, in order; an invalid byte yields U+FFFD and the walk goes on.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit);

/// `text` with each byte that starts no valid sequence replaced by U+FFFD.
std::string Sanitize(std::string_view text);

/// The code point of a valid sequence of `length` bytes (from SequenceLength).
char32_t Decode(std::string_view sequence, size_t length);

template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        size_t n = SequenceLength(text);
        visit(n == 0 ? U'\uFFFD' : Decode(text, n));
        text.remove_prefix(n == 0 ? 1 : n);
    }
}

}  // namespace app::utf8
