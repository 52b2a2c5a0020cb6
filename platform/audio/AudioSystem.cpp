/*
 * Runs one-shot sounds beside the audio sources and describes both to a mixer as voices. One-shots
 * live in a list ordered by start; AfterUpdate moves them on and drops the finished, and
 * CollectVoices copies what remains.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

void AudioSystem::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
    if (!clip || clip->length() <= 0) return;
    AudioSystem& system = Engine::Current().GetSystem<AudioSystem>();
    // New shots join at the back, so the front is the oldest; erasing it keeps the list within its
    // limit.
    if (system.oneShots_.size() >= kMaxOneShots) system.oneShots_.erase(system.oneShots_.begin());
    system.oneShots_.push_back(OneShot{clip, system.nextSerial_++, 0.0, std::max(pitch, 0.0f),
                                       std::clamp(volume, 0.0f, 1.0f), Time::frameCount()});
    TellStarted(*clip, volume, pitch, false);
}

void AudioSystem::TellStarted(const AudioClip& clip, float volume, float pitch, bool loop) {
    const SoundStart sound{clip.name, volume, pitch, loop};
    for (auto& fn : Engine::Current().observers().soundStarted) fn(sound);
}

void AudioSystem::AfterUpdate(float deltaSec) {
    AdvancingSystem<AudioSource>::AfterUpdate(deltaSec);
    const long long frame = Time::frameCount();
    // A shot started this frame stays at 0, so its opening is not skipped.
    for (OneShot& shot : oneShots_)
        if (shot.startedFrame != frame) shot.timeSec += static_cast<double>(deltaSec) * shot.pitch;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.timeSec >= shot.clip->length(); });
}

void AudioSystem::CollectVoices(std::vector<AudioVoice>& out) {
    out.clear();
    const float gameSpeed = Time::timeScale();
    ForEachPlaying([&](AudioSource& s) {
        // Positions already follow scaled game time, but the rate is per real second, so game
        // speed enters here: pitch 1.5 at speed 0.5 gives 0.75.
        out.push_back(AudioVoice{&s, s.playSerial(), s.clip, s.time(), std::max(s.pitch, 0.0f) * gameSpeed,
                                 std::clamp(s.volume, 0.0f, 1.0f), s.loop});
    });
    for (const OneShot& shot : oneShots_)
        out.push_back(AudioVoice{this, shot.serial, shot.clip, shot.timeSec, shot.pitch * gameSpeed, shot.volume, false});
}

}  // namespace engine
