/*
 * Reaches the shared state through Live() on each call, so a handle whose tween has ended ignores
 * the call and setters can still be chained.
 */
#include "platform/tween/Tween.h"

namespace engine {

std::shared_ptr<TweenState> Tween::Live() const {
    auto s = state_.lock();
    return s && !s->finished && s->target ? s : nullptr;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto s = Live()) {
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto s = Live()) s->ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto s = Live()) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    // Only marks the state; the TweenSystem drops it when AfterUpdate() next clears finished
    // tweens.
    if (auto s = Live()) s->finished = true;
}

bool Tween::IsActive() const { return Live() != nullptr; }

}  // namespace engine
