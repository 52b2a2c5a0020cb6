// SoundCues: a level's sound triggers — each watches a moment of the level (a pane that breaks, a
// count that moves) without taking part in it, and plays a clip of the sound bank when it comes.
//
// The cues are read after every Update and routine of the frame (LateUpdate), so a sound starts in
// the frame its moment happens. Reading only, they never change the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sounds/Variation.h"

namespace scenes {

class SoundCues : public engine::Component {
public:
    /// Plays `clip` once each time `when` turns true (not when it is true from the start).
    void OnRise(std::function<bool()> when, std::string clip, float volume = 1, float pitchSpread = 0);
    /// Loops `clip` while `when` holds; it fades out when `when` no longer does.
    void While(std::function<bool()> when, std::string clip, float volume = 1);
    /// Calls `changed(from, to)` each time `value` changes (not for its first reading).
    void OnChange(std::function<int()> value, std::function<void(int from, int to)> changed);
    /// Calls `watch` every frame: a watcher with state of its own.
    void Every(std::function<void()> watch);

    /// Plays `clip` once now at `volume` and `pitch`, times a small variation of `pitchSpread`; a
    /// clip already started by these cues in this frame is not started again.
    void Play(const std::string& clip, float volume = 1, float pitch = 1, float pitchSpread = 0);

    void LateUpdate() override;

private:
    struct Loop {
        std::function<bool()> when;
        float volume;
        engine::Ref<engine::AudioSource> source;
    };
    std::vector<std::function<void()>> watchers_;
    std::vector<Loop> loops_;
    sounds::Variation variation_;
    long long playedFrame_ = -1;
    std::vector<std::string> playedThisFrame_;  // the clips Play started in playedFrame_
};

}  // namespace scenes
