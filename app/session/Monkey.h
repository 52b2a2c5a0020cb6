// Monkey: a seeded stream of random input over every level of the build list — presses, holds,
// drags, taps, clicks on whatever button is clickable, keys, and random advertisement policies —
// that follows the result pages' buttons wherever they lead, and counts what it did.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/session/GameContent.h"
#include "platform/core/Input.h"

namespace app {

class Monkey {
public:
    /// Visits the `levelCount` levels in build order, round after round, each for `visitSec` of
    /// run time, starting with `firstLevel`, the level the session loads.
    Monkey(std::uint32_t seed, int levelCount, int firstLevel, double visitSec);

    /// Before a frame: writes this frame's random input, clicks a button or changes the policy.
    void Frame(engine::ManualInput& input);
    /// After a frame: counts result pages, advertisements and the frame's level.
    void AfterFrame(LevelResult result);
    /// A scene has been loaded.
    void SceneLoaded(int buildIndex);

    long long events() const { return events_; }
    /// One JSON line: the events by kind, scene loads, results and advertisements, in all and by level.
    std::string SummaryJson() const;

private:
    struct LevelCounts {
        long long frames = 0, visits = 0, sceneLoads = 0, wins = 0, loses = 0;
    };
    enum class Gesture { None, Press, Hold, Drag };

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    engine::Vector2 AnyPoint();
    void StartGesture(engine::InputState& state);
    void ClickAnyButton();
    void ChangePolicy();

    std::mt19937 random_;
    int levelCount_;
    long long framesPerVisit_;
    long long frame_ = 0;
    int nextVisit_ = 0;

    Gesture gesture_ = Gesture::None;
    int gestureFramesLeft_ = 0;
    engine::Vector2 dragVelocity_;
    engine::KeyCode heldKey_ = engine::KeyCode::None;
    int keyFramesLeft_ = 0;

    int activeLevel_ = 0;
    LevelResult lastResult_ = LevelResult::None;
    bool adShowing_ = false;

    long long events_ = 0, presses_ = 0, holds_ = 0, drags_ = 0, moves_ = 0, releases_ = 0, taps_ = 0, clicks_ = 0,
              keys_ = 0, policies_ = 0;
    long long interstitials_ = 0, rewarded_ = 0;
    std::vector<LevelCounts> levels_;
};

}  // namespace app
