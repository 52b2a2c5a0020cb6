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
/// characters and bytes that are not UTF-8 written as \xNN (a NUL as \x00), so a 10 MB number
/// or a binary file's bytes never reach the terminal.
std::string ShownInMessage(std::string_view text, size_t characterLimit = kMessageTokenLimit);

}  // namespace engine
