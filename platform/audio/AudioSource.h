// AudioSource: plays an AudioClip at a pitch and volume; its position advances at pitch x game time.
//
// A source started during a frame starts at that frame's game time. It stops at the clip's end
// unless it loops, stops when disabled, and never plays without a clip (or with an empty one).
// With playOnAwake it starts each time it becomes enabled, as in the mainstream engine.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    /// Playback rate: 2 plays twice as fast (and an octave higher). Negative counts as 0.
    float pitch = 1;
    /// Loudness in [0, 1].
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;

    /// Plays the clip from its start (restarting it if it was playing).
    void Play();
    /// Stops and rewinds to the start.
    void Stop();
    bool isPlaying() const { return playing_ && clip && clip->length() > 0; }
    /// Position in the clip, seconds.
    float time() const { return static_cast<float>(timeSec_); }
    /// Counts the calls of Play that took effect, so a mixer can tell a restart from a long play.
    std::uint64_t playSerial() const { return playSerial_; }

    /// One frame of the audio system: `deltaSec` of game time.
    void Advance(float deltaSec);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    double timeSec_ = 0;
    long long startedFrame_ = -1;
    std::uint64_t playSerial_ = 0;
};

}  // namespace engine
