// JsonLine: how the runner writes its JSON lines (the trace and the summary) with nlohmann-json —
// fields in the order given, UTF-8 passed through and invalid bytes replaced, short numbers.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace app::json {

/// An object whose fields keep the order they were added in.
using Object = nlohmann::ordered_json;

/// A number rounded to six decimals, written without trailing zeros (1.5, 0.016667, 3); JSON
/// has no infinity or NaN, so those are null.
Object Number(double value);

/// One line of compact JSON text, no newline. Text that is not valid UTF-8 gets U+FFFD in place
/// of the bad bytes, so the line stays valid JSON whatever the game logs.
std::string Line(const Object& object);

}  // namespace app::json
