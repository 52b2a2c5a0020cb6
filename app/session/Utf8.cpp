/*
 * Finds, decodes and repairs UTF-8 sequences; SequenceLength decides validity, and the other two
 * functions rely on its answer.
 */
#include "app/session/Utf8.h"

#include "platform/core/Utf8.h"

namespace app::utf8 {

size_t SequenceLength(std::string_view text) { return engine::Utf8SequenceLength(text); }

char32_t Decode(std::string_view sequence, size_t length) {
    // Indexed by length, 1 to 4: the bytes C3 A9 give 0x03, then 0x03 << 6 | 0x29 = U+00E9.
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(sequence[0]) & kLeadMask[length];
    for (size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return code;
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        size_t n = SequenceLength(text);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Stepping over one byte keeps the loop moving and retries at the next.
            n = 1;
        } else {
            out.append(text.substr(0, n));
        }
        text.remove_prefix(n);
    }
    return out;
}

}  // namespace app::utf8
