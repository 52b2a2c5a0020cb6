/*
 * Appends JSON tokens straight onto the caller's string: text is scanned byte by byte, and numbers
 * are printed with six decimals and trimmed from the right. Commas and braces are left to the
 * caller.
 */
#include "app/session/Json.h"

#include <cmath>
#include <cstdio>

#include "app/session/Utf8.h"

namespace app::json {

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A length of 0 marks a byte that starts no valid sequence. That byte alone is
            // replaced and skipped, so good text right after it is still copied whole.
            size_t n = utf8::SequenceLength(text.substr(i));
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {  // JSON has no infinity or NaN
        out += "null";
        return;
    }
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.6f", value);
    std::string_view text(buf, static_cast<size_t>(n));
    // 1.500000 is cut after the 5 and gives 1.5; 3.000000 stops at the point, which is dropped
    // too, and gives 3.
    size_t end = text.find_last_not_of('0');
    if (text[end] == '.') --end;
    text = text.substr(0, end + 1);
    // A tiny negative such as -0.0000001 prints as -0.000000 and trims down to this.
    if (text == "-0") text = "0";
    out.append(text);
}

}  // namespace app::json
