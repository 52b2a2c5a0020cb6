// EffectType: which death effect to play; an index into LevelTorvikEffectManager's templates.
#pragma once

#include <cstdint>

enum class EffectType : std::int32_t {
    BlueEffect = 0,  // a crowd member dies
    RedEffect = 1,   // an enemy dies
};
