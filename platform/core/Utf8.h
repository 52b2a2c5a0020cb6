// Utf8: where a valid UTF-8 sequence starts and how long it is, for code that must keep text
// valid on its way to a terminal, a file or a font.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Length of the valid UTF-8 sequence at the start of `text` (1 for ASCII), or 0 when the bytes
/// there are not one (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
size_t Utf8SequenceLength(std::string_view text);

}  // namespace engine
