// CrowdRunnerBot: plays the crowd runner as a person would: it taps the start control, reads the
// crowd counter and the labels of the next pair of gates, drags the crowd behind the gate that
// leaves it bigger, and in the giant fight taps as fast as a person taps.
#pragma once

#include <string_view>
#include <vector>

#include "autoplay/Bot.h"
#include "autoplay/Tapper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace autoplay {

class CrowdRunnerBot : public Bot {
public:
    /// How long a person takes to read the start page before tapping, in frames (0.2 s).
    static constexpr int kReactionFrames = 12;
    /// A tap every this many frames in the giant fight: six taps a second.
    static constexpr int kTapEveryFrames = 10;
    /// The farthest a finger slides in one frame, screen pixels.
    static constexpr float kMaxSlidePx = 60;
    /// A pair of gates this far ahead of the crowd (world units) is read and steered for.
    static constexpr float kLookAheadZ = 16;

    void Frame(engine::ManualInput& input) override;

    /// The crowd a gate's label promises, from the crowd's size now: "+6", "−3" (a minus sign),
    /// "×2", "÷4"; -1 for a label it cannot read.
    static int CrowdAfter(std::string_view label, int crowd);

private:
    struct Pair {
        engine::Ref<engine::GameObject> pair;
        engine::Ref<engine::GameObject> gates[2];  // left, right
        engine::Ref<engine::Text> labels[2];
    };

    /// Finds the pages, the crowd and the gates; false while the scene does not show them yet.
    bool Look();
    /// The x the crowd should run at now: behind the better gate of the next pair, or the middle.
    float SteerTarget(int crowd) const;
    /// Slides a finger toward `targetX`, lifting it when the crowd is there or the screen's edge is near.
    void Steer(engine::ManualInput& input, float targetX);

    bool looked_ = false;
    engine::Ref<engine::GameObject> beginPanel_, startButton_, gamingPanel_, completePanel_, failedPanel_;
    engine::Ref<engine::GameObject> crowd_;
    engine::Ref<engine::Text> counter_;
    std::vector<Pair> pairs_;
    Tapper tap_;
    bool dragging_ = false;
    int waitFrames_ = kReactionFrames;
};

}  // namespace autoplay
