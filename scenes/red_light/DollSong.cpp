/*
 * Fetches the doll's song by its name in the sound bank.
 */
#include "scenes/red_light/DollSong.h"

#include "sounds/SoundBank.h"

namespace scenes {

std::shared_ptr<engine::AudioClip> DollSong() { return sounds::Clip("DollSong"); }

}  // namespace scenes
