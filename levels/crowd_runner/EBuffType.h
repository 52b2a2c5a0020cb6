// EBuffType: the arithmetic a gate applies to the crowd.
#pragma once

#include <cstdint>

namespace LevelTorvik::Scripts {

enum class EBuffType : std::int32_t { Add = 0, Sub = 1, Mul = 2, Div = 3 };

}  // namespace LevelTorvik::Scripts
