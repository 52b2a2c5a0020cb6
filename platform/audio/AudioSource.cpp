/*
 * Keeps a playback position that moves with game time while the source is enabled. Play rewinds
 * and announces the sound, the audio system's frame pass calls Advance, and disabling stops the
 * source before it leaves that system.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

void AudioSource::OnEnable() {
    Engine::Current().GetSystem<AudioSystem>().Add(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Engine::Current().GetSystem<AudioSystem>().Remove(this);
}

void AudioSource::Play() {
    timeSec_ = 0;
    if (!clip || clip->length() <= 0) {
        // A refused Play also ends a sound already under way, and leaves the serial unchanged.
        playing_ = false;
        return;
    }
    playing_ = true;
    startedFrame_ = Time::frameCount();
    ++playSerial_;
    AudioSystem::TellStarted(*clip, volume, pitch, loop);
}

void AudioSource::Stop() {
    playing_ = false;
    timeSec_ = 0;
}

void AudioSource::Advance(float deltaSec) {
    if (!playing_) return;
    if (!isPlaying()) return Stop();  // the clip was taken away
    if (startedFrame_ == Time::frameCount()) return;
    timeSec_ += static_cast<double>(deltaSec) * std::max(pitch, 0.0f);
    double lengthSec = clip->length();
    if (timeSec_ < lengthSec) return;
    // The overshoot carries over: 2.2 s in a 2 s loop continues at 0.2 s.
    if (loop)
        timeSec_ = std::fmod(timeSec_, lengthSec);
    else
        Stop();
}

}  // namespace engine
