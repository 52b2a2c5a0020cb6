// MarbleHands: the hands of the marbles table, with fingers: an open hand whose fingers uncurl
// when it is shown (the marbles it lets go lie on its palm), a fist whose fingers close as it
// comes in, and a pressing hand pointing one finger.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace scenes::marbles {

/// Which way a hand's fingers point: the player's away from the player (+z), the enemy's towards it.
enum class HandFacing { AwayFromPlayer, TowardsPlayer };

/// The open hand: its palm (0.8 across, flat) at the object's origin, hidden until shown.
engine::GameObject* OpenHand(const char* name, engine::Transform* parent, engine::Vector3 at, engine::Color skin,
                             HandFacing facing);
/// The fist, hidden until shown.
engine::GameObject* Fist(const char* name, engine::Transform* parent, engine::Vector3 at, engine::Color skin,
                         HandFacing facing);
/// A pressing hand whose origin is its fingertip: placed on a button's press point it touches it.
engine::GameObject* PressingHand(const char* name, engine::Transform* parent, engine::Color skin);

}  // namespace scenes::marbles
