/*
 * Gives a level its music, its result stingers and the click of its buttons. AddLevelSounds sets
 * up one object with the cues, the LevelSounds and the music source. From then on LateUpdate
 * compares the current outcome with shown_, plays a stinger when a new result appears, and moves
 * the music's volume towards MusicTarget, which is zero while shown_ holds a result.
 */
#include "scenes/LevelSounds.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerService.h"
#include "scenes/SoundCues.h"
#include "sounds/SoundBank.h"

namespace scenes {

namespace {
constexpr const char* kSoundObjectName = "Sound";
constexpr float kClickVolume = 0.8f;
}  // namespace

float LevelSounds::MusicTarget() const {
    if (shown_ != LevelOutcome::None) return 0;
    const engine::AudioSource* over = duckUnder.get();
    return kMusicVolume * (over && over->isPlaying() ? kDuckedShare : 1.0f);
}

void LevelSounds::LateUpdate() {
    const LevelOutcome outcome = CurrentLevelOutcome();
    if (outcome != shown_ && outcome != LevelOutcome::None)
        engine::AudioSystem::PlayOneShot(sounds::Clip(outcome == LevelOutcome::Win ? "WinStinger" : "LoseStinger"));
    // Stored before MusicTarget reads it, so the fade begins in the same frame as the stinger.
    shown_ = outcome;
    engine::AudioSource* source = music_.get();
    if (!source) return;
    // The step is a constant rate in unscaled time: 0.8 to 0 takes 0.3 s, while a dip from 0.8 to
    // 0.24 takes 0.21 s.
    const float step = kMusicVolume * engine::Time::unscaledDeltaTime() / kMusicGlideSec;
    const float target = MusicTarget();
    source->volume = source->volume < target ? std::min(target, source->volume + step)
                                             : std::max(target, source->volume - step);
}

SoundCues* AddLevelSounds(const std::string& musicClip) {
    auto& pointer = engine::PointerService::Ensure();
    pointer.buttonClickSound = sounds::Clip("Click");
    pointer.buttonClickVolume = kClickVolume;
    engine::GameObject* object = engine::GameObject::Create(kSoundObjectName);
    // The cues first: a moment that decides the level (the last blow) is heard before its stinger.
    auto* cues = object->AddComponent<SoundCues>();
    auto* level = object->AddComponent<LevelSounds>();
    auto* music = object->AddComponent<engine::AudioSource>();
    music->clip = sounds::Clip(musicClip);
    music->loop = true;
    music->volume = LevelSounds::kMusicVolume;
    level->music_ = music;
    return cues;
}

}  // namespace scenes
