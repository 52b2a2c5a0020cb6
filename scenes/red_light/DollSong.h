// DollSong: the doll's five-second song, a music-box melody from the sound bank.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace scenes {

/// Length of the song at pitch 1, seconds; the computer runners time their runs against it.
inline constexpr float kDollSongSec = 5.0f;

/// The clip of the doll's song, kDollSongSec long, mono; the same clip for every caller.
std::shared_ptr<engine::AudioClip> DollSong();

}  // namespace scenes
