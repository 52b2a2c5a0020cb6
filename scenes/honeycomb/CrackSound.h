// CrackSound: the short snap of a candy piece breaking away, generated once per process.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace scenes::honeycomb {

/// The same clip for every caller.
std::shared_ptr<engine::AudioClip> CrackSound();

}  // namespace scenes::honeycomb
