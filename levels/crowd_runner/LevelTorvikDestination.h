// LevelTorvikDestination: the end of the track: the crowd arrives when it reaches this object's z,
// the player's giant takes its place there, and its smoke plays.
#pragma once

#include "platform/fx/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LevelTorvikDestination : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> smoke;  // played when the crowd arrives
};
