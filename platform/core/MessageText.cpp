/*
 * Walks the text one UTF-8 sequence at a time, copying printable ones and escaping the rest, so a
 * cut never splits a character.
 */
#include "platform/core/MessageText.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Utf8.h"

namespace engine {

std::string ShownInMessage(std::string_view text, size_t characterLimit) {
    std::string shown;
    size_t characters = 0;
    while (!text.empty()) {
        // Tested only while text remains, so exactly 80 characters under a limit of 80 get no
        // dots. An escaped sequence counts once.
        if (characters++ == characterLimit) return shown + "...";
        size_t length = Utf8SequenceLength(text);
        auto lead = static_cast<unsigned char>(text.front());
        bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        // U+0080 to U+009F are controls too, encoded C2 80 to C2 9F.
        bool c1Control = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
        if (length == 0 || control || c1Control) {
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
