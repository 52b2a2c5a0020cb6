// Tween: a handle to a running interpolation of a value over game time, for setting it up and ending it.
//
// A tween runs `durationSec` per loop from the value its target had when the tween was made to
// the value asked for; it starts at the game time of the frame it was made in. Restart loops jump
// back to the start; Yoyo loops play every second loop backwards. After the last loop the target
// holds the final value and the completion callback runs; infinite loops (-1) never complete.
// Kill ends a tween where it is, without the callback; a tween whose target is destroyed ends
// silently too. The default ease is OutQuad, as in the tweening library the game was made with.
// A handle that outlives its tween (or was never set) does nothing and reads as inactive.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

/// The running state of one tween, owned by the TweenSystem.
struct TweenState {
    Ref<Object> target;
    std::function<void(float easedProgress)> apply;  // 0 is the start value, 1 the end value
    float durationSec = 0;
    int loops = 1;  // -1 for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;
    double elapsedSec = 0;
    long long createdFrame = -1;
    bool finished = false;  // completed, killed or its target gone
};

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : state_(state) {}

    /// `loops` passes in all (-1 for ever; 0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    /// Runs once after the last loop; never for a killed tween or a destroyed target.
    Tween& OnComplete(std::function<void()> callback);
    /// Ends the tween where it is, without completing it.
    void Kill();
    /// Still running: not completed, not killed, and its target is alive.
    bool IsActive() const;

private:
    std::shared_ptr<TweenState> Live() const;

    std::weak_ptr<TweenState> state_;
};

}  // namespace engine
