// TweenSystem: owns and advances every tween on game time once per frame, after Updates and routines.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace engine {

class TweenSystem : public EngineSystem {
public:
    /// Starts a tween of `target` that calls `apply` with the eased progress each frame.
    Tween Start(Object& target, float durationSec, std::function<void(float)> apply);

    void AfterUpdate(float deltaSec) override;

    /// Tweens not yet finished (some may end at the next frame because their target is gone).
    std::size_t runningCount() const;

private:
    static void Advance(TweenState& tween, float deltaSec, long long frame);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
