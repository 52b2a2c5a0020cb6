// PoseFade: shows a clip's pose, and when the clip shown changes, cross-fades to the new one from
// the pose shown last over a short time, so that a figure never snaps from one movement to another.
#pragma once

#include "platform/anim/PoseClip.h"

namespace engine {

class PoseFade {
public:
    explicit PoseFade(int jointCount) : from_(jointCount), sampled_(jointCount), shown_(jointCount) {}

    /// The pose of `clip` at `normalizedTime` at game time `nowSec`, faded in over `fadeSec` from
    /// what was shown before the clip last changed. No allocation.
    const Pose& Show(const PoseClip& clip, float normalizedTime, float nowSec, float fadeSec);
    /// How far the latest fade has come at `nowSec`: 0 all old pose, 1 all new clip.
    float Weight(float nowSec) const;
    const Pose& shown() const { return shown_; }

private:
    const PoseClip* clip_ = nullptr;
    float fadeStartSec_ = 0;
    float fadeSec_ = 0;
    Pose from_, sampled_, shown_;
};

}  // namespace engine
