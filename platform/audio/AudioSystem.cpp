/*
 * Lists the playing sources for a mixer, with pitch and volume brought into range; pitch 2 at time
 * scale 0.5 gives a rate of 1.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace engine {

void AudioSystem::CollectVoices(std::vector<AudioVoice>& out) {
    out.clear();
    const float gameSpeed = Time::timeScale();
    ForEachPlaying([&](AudioSource& s) {
        out.push_back(AudioVoice{&s, s.playSerial(), s.clip, s.time(), std::max(s.pitch, 0.0f) * gameSpeed,
                                 std::clamp(s.volume, 0.0f, 1.0f), s.loop});
    });
}

}  // namespace engine
