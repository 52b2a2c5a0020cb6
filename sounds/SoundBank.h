// SoundBank: every clip the game plays, synthesised by our own recipes the first time it is asked
// for by name and shared after that.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sounds {

/// The clip called `name`; null, after an error in the log, for a name the bank does not know.
std::shared_ptr<engine::AudioClip> Clip(std::string_view name);

/// The name of every clip the bank can make.
std::vector<std::string_view> ClipNames();

}  // namespace sounds
