// LevelSounds: what every level sounds like around its own cues — its music loop, which dips
// under a sound the level names (the doll's song) and fades out when the result shows, the win or
// lose stinger at that moment, and the click of every button.
#pragma once

#include <string>

#include "flow/LevelOutcome.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace scenes {

class SoundCues;

class LevelSounds : public engine::Component {
public:
    static constexpr float kMusicVolume = 0.8f;
    /// The music's share of its volume while the sound it dips under plays.
    static constexpr float kDuckedShare = 0.3f;
    /// Seconds the music takes to dip, to come back, or to fade out at the result.
    static constexpr float kMusicGlideSec = 0.3f;

    /// The music dips while this source plays; none: it never dips.
    engine::Ref<engine::AudioSource> duckUnder;

    engine::AudioSource* music() const { return music_.get(); }
    float MusicTarget() const;

    void LateUpdate() override;

private:
    friend SoundCues* AddLevelSounds(const std::string& musicClip);
    engine::Ref<engine::AudioSource> music_;
    LevelOutcome shown_ = LevelOutcome::None;
};

/// The level's "Sound" object: its LevelSounds with `musicClip` looping, and the SoundCues its
/// builder fills. Call it at the end of the builder, once the level's objects are made.
SoundCues* AddLevelSounds(const std::string& musicClip);

}  // namespace scenes
