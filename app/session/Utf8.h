// Utf8: keeps text that comes from the game valid UTF-8 on its way to JSON and to the font.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app::utf8 {

/// Length of the valid UTF-8 sequence at the start of `text` (1 for ASCII), or 0 when the bytes
/// there are not one (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
size_t SequenceLength(std::string_view text);

/// `text` with each byte that starts no valid sequence replaced by U+FFFD.
std::string Sanitize(std::string_view text);

}  // namespace app::utf8
