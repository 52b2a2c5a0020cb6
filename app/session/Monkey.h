// Monkey: a seeded soak over every level of the build list: random input (presses, holds, drags,
// taps, clicks on whatever button is clickable, keys, random advertisement policies), stretches in
// which the level's bot drives and stretches with the hands off, following the result pages'
// buttons wherever they lead, and counting what it did and saw.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/session/GameContent.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"

namespace app {

class Monkey {
public:
    /// Visits the levels of `content`'s build list in build order, round after round, each for
    /// `visitSec` of run time, starting with `firstLevel`, the level the session loads. `content`
    /// outlives the monkey: it loads the levels and makes their bots.
    Monkey(std::uint32_t seed, const GameContent& content, int firstLevel, double visitSec);
    ~Monkey();

    /// Before a frame: this frame's random input or the bot's, a click on a button, a new policy.
    void Frame(engine::ManualInput& input);
    /// After a frame: counts result pages, advertisements and the frame's level.
    void AfterFrame(LevelResult result);
    /// A scene has been loaded: its level's bot starts watching it.
    void SceneLoaded(int buildIndex);

    long long events() const { return events_; }
    /// One JSON line: the events by kind, scene loads, results and advertisements, in all and by level.
    std::string SummaryJson() const;

private:
    struct LevelCounts {
        long long frames = 0, botFrames = 0, visits = 0, sceneLoads = 0, wins = 0, loses = 0, interstitials = 0,
                  rewarded = 0;
    };
    enum class Gesture { None, Press, Hold, Drag };
    /// Whose hands are on the game in the current stretch of play.
    enum class Hands { Random, Bot, Off };

    // The game's own draws, not the standard library's distributions, whose output differs from
    // one library to the next: a soak is the same game on every build, the browser's included.
    double Uniform(double low, double high) { return random_.Range(static_cast<float>(low), static_cast<float>(high)); }
    int Below(int count) { return random_.Range(0, count); }
    bool Chance(double probability) { return random_.value() < probability; }
    engine::Vector2 AnyPoint();
    /// Lets go of the pointer and the key, then picks the next stretch's hands and length.
    void NewStretch(engine::InputState& state);
    void RandomInput(engine::InputState& state);
    void StartGesture(engine::InputState& state);
    void ClickAnyButton();
    void ChangePolicy();
    LevelCounts& Counts(int level) { return levels_[static_cast<size_t>(std::clamp(level, 0, levelCount_ - 1))]; }

    engine::RandomGenerator random_;  // its own: the game's numbers stay the game's
    const GameContent& content_;
    int levelCount_;
    long long framesPerVisit_;
    long long frame_ = 0;
    int nextVisit_ = 0;

    Hands hands_ = Hands::Random;
    long long stretchFramesLeft_ = 0;
    std::unique_ptr<autoplay::Bot> bot_;  // the active level's, watching from its scene's load
    engine::ManualInput botOffHands_;     // what the bot writes while its hands are off the game

    Gesture gesture_ = Gesture::None;
    int gestureFramesLeft_ = 0;
    engine::Vector2 dragVelocity_;
    engine::KeyCode heldKey_ = engine::KeyCode::None;
    int keyFramesLeft_ = 0;

    int activeLevel_ = 0;
    int resultLevel_ = 0;  // the level whose result page showed last: the advertisements that follow are its
    LevelResult lastResult_ = LevelResult::None;
    bool adShowing_ = false;

    long long events_ = 0, presses_ = 0, holds_ = 0, drags_ = 0, moves_ = 0, releases_ = 0, taps_ = 0, clicks_ = 0,
              keys_ = 0, policies_ = 0, stretches_ = 0;
    std::vector<LevelCounts> levels_;
};

}  // namespace app
