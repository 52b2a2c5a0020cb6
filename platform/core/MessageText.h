// MessageText: a piece of what a user wrote (a token of a file or a command line), made fit to
// quote in an error message: short, and printable on any terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Characters of a token an error message quotes; a longer one is cut and ends in "...".
inline constexpr size_t kMessageTokenLimit = 80;

/// `text` for a message: its first `characterLimit` characters (then "..."), with control
/// characters, bytes that are not UTF-8, and the invisible characters that turn the text's
/// direction or hide in it (U+202E, U+2066, U+200B...) written byte by byte as \xNN (a NUL as
/// \x00), so a 10 MB number, a binary file's bytes or a name that reads backwards never reach the
/// terminal as they are.
std::string ShownInMessage(std::string_view text, size_t characterLimit = kMessageTokenLimit);

}  // namespace engine
