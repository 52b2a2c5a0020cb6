// Ease: the shape of a tween's progress over time, from 0 at the start to 1 at the end.
#pragma once

namespace engine {

/// Names follow the usual easing vocabulary: In starts slowly, Out ends slowly, InOut does both.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine };

/// The eased progress at t in [0, 1] (t is clamped); every ease maps 0 to 0 and 1 to 1 and stays within [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
