/*
 * Watches the level through callbacks and turns what they report into sound. OnRise and OnChange
 * wrap their callbacks in closures that remember the last reading and hand them to Every;
 * LateUpdate runs those watchers first, then starts, holds or fades the loops that While
 * registered. One-shots go through Play, which drops repeats within a frame.
 */
#include "scenes/SoundCues.h"

#include <algorithm>
#include <optional>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "sounds/SoundBank.h"

namespace scenes {

namespace {
/// A loop that is no longer wanted fades to silence over this long.
constexpr float kLoopFadeSec = 0.12f;
}  // namespace

void SoundCues::OnRise(std::function<bool()> when, std::string clip, float volume, float pitchSpread) {
    // An empty last means no reading yet, so the first one only sets it. Readings of false, true,
    // true, false, true play the clip twice.
    Every([this, when = std::move(when), clip = std::move(clip), volume, pitchSpread, last = std::optional<bool>()]() mutable {
        const bool now = when();
        if (last && now && !*last) Play(clip, volume, 1, pitchSpread);
        last = now;
    });
}

void SoundCues::While(std::function<bool()> when, std::string clip, float volume) {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->clip = sounds::Clip(clip);
    source->loop = true;
    source->playOnAwake = false;
    loops_.push_back(Loop{std::move(when), volume, source});
}

void SoundCues::OnChange(std::function<int()> value, std::function<void(int from, int to)> changed) {
    Every([value = std::move(value), changed = std::move(changed), last = std::optional<int>()]() mutable {
        const int now = value();
        if (last && now != *last) changed(*last, now);
        last = now;
    });
}

void SoundCues::Every(std::function<void()> watch) { watchers_.push_back(std::move(watch)); }

void SoundCues::Play(const std::string& clip, float volume, float pitch, float pitchSpread) {
    // The same sound twice in one frame would only be the one sound louder (every pane at the
    // time-up): once is enough.
    const long long frame = engine::Time::frameCount();
    if (frame != playedFrame_) {
        playedFrame_ = frame;
        playedThisFrame_.clear();
    }
    // Only the name is compared, so the first call of a frame decides volume and pitch.
    if (std::find(playedThisFrame_.begin(), playedThisFrame_.end(), clip) != playedThisFrame_.end()) return;
    playedThisFrame_.push_back(clip);
    engine::AudioSystem::PlayOneShot(sounds::Clip(clip), volume, pitch * variation_.Around1(pitchSpread));
}

void SoundCues::LateUpdate() {
    // A watcher must not register another from inside its call: push_back may move the vector
    // while this loop walks it.
    for (auto& watch : watchers_) watch();
    // At 60 frames per second the step is about 0.14, so a full fade takes 8 frames. Unscaled time
    // lets it finish while the game's clock is stopped.
    const float step = engine::Time::unscaledDeltaTime() / kLoopFadeSec;
    for (Loop& loop : loops_) {
        engine::AudioSource* source = loop.source.get();
        if (!source) continue;
        const bool on = loop.when();
        if (on) {
            source->volume = loop.volume;  // the mixer brings a loop in without a click
            if (!source->isPlaying()) source->Play();
        } else if (source->isPlaying()) {
            source->volume = std::max(0.0f, source->volume - step * loop.volume);
            if (source->volume <= 0) source->Stop();
        }
    }
}

}  // namespace scenes
