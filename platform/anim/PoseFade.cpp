#include "platform/anim/PoseFade.h"

#include "platform/core/Mathf.h"

namespace engine {

const Pose& PoseFade::Show(const PoseClip& clip, float normalizedTime, float nowSec, float fadeSec) {
    if (&clip != clip_) {
        // The first clip shown needs no fade: there was nothing on screen to come from.
        fadeSec_ = clip_ ? fadeSec : 0;
        clip_ = &clip;
        fadeStartSec_ = nowSec;
        from_ = shown_;  // same sizes: a copy without allocation
    }
    clip.Sample(normalizedTime, sampled_);
    const float w = Weight(nowSec);
    if (w >= 1)
        shown_ = sampled_;
    else
        shown_.Blend(from_, sampled_, w);
    return shown_;
}

float PoseFade::Weight(float nowSec) const {
    if (fadeSec_ <= 0) return 1;
    const float t = Mathf::Clamp01((nowSec - fadeStartSec_) / fadeSec_);
    return t * t * (3 - 2 * t);  // eased at both ends
}

}  // namespace engine
