// Json: the few pieces of JSON text the runner writes (escaped strings, compact numbers).
#pragma once

#include <string>
#include <string_view>

namespace app::json {

/// Appends `text` as a quoted JSON string. UTF-8 passes through; control characters are escaped
/// and bytes that are not valid UTF-8 become U+FFFD, so the line stays valid JSON whatever the game logs.
void AppendString(std::string& out, std::string_view text);

/// Appends a number with at most six decimals and no trailing zeros (1.5, 0.016667, 3).
void AppendNumber(std::string& out, double value);

}  // namespace app::json
