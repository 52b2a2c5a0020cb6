#include "app/session/JsonLine.h"

#include <cmath>
#include <cstdint>

namespace app::json {

Object Number(double value) {
    if (!std::isfinite(value)) return nullptr;
    double rounded = std::round(value * 1e6) / 1e6;
    // Whole numbers as integers, or the library would write 3.0.
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 9e15) return static_cast<std::int64_t>(rounded);
    return rounded;
}

std::string Line(const Object& object) {
    return object.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace app::json
