#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {

Tween TweenSystem::Start(Object& target, float durationSec, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = &target;
    state->durationSec = std::max(durationSec, 0.0f);
    state->apply = std::move(apply);
    state->createdFrame = Time::frameCount();
    tweens_.push_back(state);
    return Tween(state);
}

std::size_t TweenSystem::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished; }));
}

void TweenSystem::Advance(TweenState& t, float deltaSec, long long frame) {
    if (t.finished) return;
    if (!t.target) {  // its target was destroyed: ends silently
        t.finished = true;
        return;
    }
    if (t.createdFrame == frame || !(deltaSec > 0)) return;

    t.elapsedSec += deltaSec;
    const double duration = t.durationSec;
    const bool forever = t.loops < 0;
    const double total = duration * t.loops;
    if (forever ? duration <= 0 : t.elapsedSec >= total) {
        if (forever) return;  // an endless tween of no length has nothing to show
        // The last pass ends at the end value, or back at the start after an even number of yoyos.
        bool endsAtStart = t.loopType == LoopType::Yoyo && t.loops % 2 == 0;
        t.apply(endsAtStart ? 0.0f : 1.0f);
        t.finished = true;
        if (t.onComplete) {
            auto callback = std::move(t.onComplete);
            callback();
        }
        return;
    }
    double pass = std::floor(t.elapsedSec / duration);
    float progress = static_cast<float>((t.elapsedSec - pass * duration) / duration);
    bool backwards = t.loopType == LoopType::Yoyo && static_cast<long long>(pass) % 2 == 1;
    t.apply(Evaluate(t.ease, backwards ? 1 - progress : progress));
}

void TweenSystem::AfterUpdate(float deltaSec) {
    const long long frame = Time::frameCount();
    // By index over the tweens present now: a callback may start tweens (they wait a frame) or kill some.
    for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
        std::shared_ptr<TweenState> t = tweens_[i];  // a callback may grow the vector
        Advance(*t, deltaSec, frame);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->finished; }),
                  tweens_.end());
}

}  // namespace engine
