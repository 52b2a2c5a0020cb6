// ButtonPress: the steps of a hand pressing a duel button, shared by the player's hand (the odd and
// even buttons) and the enemy's hand: the hand drops onto the button, which sinks and rises again.
#pragma once

#include "levels/marbles/Approach.h"
#include "platform/core/Transform.h"

namespace GuessTheNumber::ButtonPress {

inline constexpr float kHandStartAbove = 4;      // world units above the button
inline constexpr float kHandRestsAbove = 0.1f;   // world units above the button's centre
inline constexpr float kApproachFraction = 0.25f;
inline constexpr float kStopWithinSqr = 0.014f;
inline constexpr float kSink = 0.05f;            // world units
inline constexpr float kSunkSec = 0.2f;
inline constexpr float kRisenSec = 0.8f;

/// Where the hand rests on the button.
inline engine::Vector3 PressPoint(const engine::Transform& button) {
    return button.position() + engine::Vector3{0, kHandRestsAbove, 0};
}

/// The button sinks under the hand.
inline void Sink(engine::Transform& hand, engine::Transform& button) {
    button.set_position(button.position() - engine::Vector3{0, kSink, 0});
    hand.set_position(PressPoint(button));
}

/// The button comes back up under the hand.
inline void Rise(engine::Transform& hand, engine::Transform& button) {
    button.set_position(button.position() + engine::Vector3{0, kSink, 0});
    hand.set_position(PressPoint(button));
}

}  // namespace GuessTheNumber::ButtonPress
