// ContestantFigure: builds the primitive figure of a contestant in a tracksuit (torso, number
// patch, head, hair, shoes) under "Body", the visual root a pose component moves.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace scenes {

/// The tracksuit of the contestants (green, with a white patch).
inline constexpr engine::Color kTracksuit{0.10f, 0.52f, 0.42f};

/// "Body" under `contestant`, feet at its origin, 1.95 units tall, facing +z.
engine::GameObject* BuildContestantFigure(engine::Transform* contestant, engine::Color tracksuit = kTracksuit);

}  // namespace scenes
