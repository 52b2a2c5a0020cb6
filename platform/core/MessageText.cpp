#include "platform/core/MessageText.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Utf8.h"

namespace engine {

namespace {

/// The code point of a valid UTF-8 sequence of `length` bytes.
char32_t CodePoint(std::string_view sequence, size_t length) {
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = static_cast<unsigned char>(sequence[0]) & kLeadBits[length];
    for (size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return point;
}

/// Characters that print nothing yet change what a terminal shows: the ones that turn or isolate
/// the direction of the text after them, and the zero-width ones that hide between letters.
bool Invisible(char32_t point) {
    return point == 0x061C || point == 0x180E || (point >= 0x200B && point <= 0x200F) ||
           (point >= 0x2028 && point <= 0x202E) || (point >= 0x2060 && point <= 0x2064) ||
           (point >= 0x2066 && point <= 0x2069) || point == 0xFEFF;
}

}  // namespace

std::string ShownInMessage(std::string_view text, size_t characterLimit) {
    std::string shown;
    size_t characters = 0;
    while (!text.empty()) {
        if (characters++ == characterLimit) return shown + "...";
        size_t length = Utf8SequenceLength(text);
        auto lead = static_cast<unsigned char>(text.front());
        bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        bool c1Control = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
        if (length == 0 || control || c1Control || (length > 1 && Invisible(CodePoint(text, length)))) {
            for (size_t i = 0; i < std::max<size_t>(length, 1); ++i)
                shown += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[i]));
            text.remove_prefix(std::max<size_t>(length, 1));
        } else {
            shown.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return shown;
}

}  // namespace engine
