#include "scenes/honeycomb/CandyShapes.h"

#include <cmath>
#include <numbers>

namespace scenes::honeycomb {

namespace {

using engine::SplinePath;
using engine::SplineType;
using engine::Vector3;

constexpr float kPi = std::numbers::pi_v<float>;

/// A point of the candy's plane: x to the right, z away from the player.
Vector3 At(float x, float z) { return {x, 0, z}; }

/// A smooth outline through `points`, ending where it started.
SplinePath Smooth(std::vector<Vector3> points) {
    SplinePath path;
    points.push_back(points.front());
    path.points = std::move(points);
    return path;
}

/// An outline of straight strokes between `corners`, ending where it started.
SplinePath Strokes(std::vector<Vector3> corners) {
    SplinePath path = Smooth(std::move(corners));
    path.type = SplineType::Linear;
    return path;
}

/// A pointed leaf, from its lower tip up the right side and down the left.
SplinePath Leaf() {
    return Smooth({At(0, -0.055f), At(0.021f, -0.032f), At(0.03f, 0), At(0.021f, 0.032f), At(0, 0.055f),
                   At(-0.021f, 0.032f), At(-0.03f, 0), At(-0.021f, -0.032f)});
}

/// The classic heart curve, from its lower tip round the right lobe and back by the left.
SplinePath Heart() {
    std::vector<Vector3> points;
    constexpr int kSteps = 24;
    constexpr float kScale = 0.0036f;
    for (int i = 0; i < kSteps; ++i) {
        float t = kPi + 2 * kPi * static_cast<float>(i) / kSteps;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float z = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        points.push_back(At(-x * kScale, (z + 3) * kScale));
    }
    return Smooth(std::move(points));
}

/// A crescent moon opening to the right: the outer arc from the upper horn to the lower one, then
/// the inner arc back up.
SplinePath Crescent() {
    constexpr float kOuter = 0.062f, kInner = 0.05f, kInnerShift = 0.03f;
    constexpr int kSteps = 10;
    std::vector<Vector3> points;
    // Both arcs meet at the horns, where the inner circle crosses the outer one.
    const float hornX = (kOuter * kOuter - kInner * kInner + kInnerShift * kInnerShift) / (2 * kInnerShift);
    const float hornZ = std::sqrt(kOuter * kOuter - hornX * hornX);
    const float outerFrom = std::atan2(hornZ, hornX), innerFrom = std::atan2(hornZ, hornX - kInnerShift);
    for (int i = 0; i <= kSteps; ++i) {
        float a = outerFrom + (2 * kPi - 2 * outerFrom) * static_cast<float>(i) / kSteps;
        points.push_back(At(kOuter * std::cos(a), kOuter * std::sin(a)));
    }
    for (int i = kSteps - 1; i > 0; --i) {
        float a = innerFrom + (2 * kPi - 2 * innerFrom) * static_cast<float>(i) / kSteps;
        points.push_back(At(kInnerShift + kInner * std::cos(a), kInner * std::sin(a)));
    }
    return Smooth(std::move(points));
}

/// A lightning bolt of straight strokes and sharp corners, from its top edge down to the point and back.
SplinePath Bolt() {
    return Strokes({At(-0.012f, 0.064f), At(0.034f, 0.064f), At(0.012f, 0.016f), At(0.036f, 0.016f),
                    At(-0.026f, -0.066f), At(-0.006f, -0.008f), At(-0.03f, -0.008f)});
}

}  // namespace

std::vector<CandyShape> CandyShapes() {
    return {{"Leaf", Leaf()}, {"Heart", Heart()}, {"Bolt", Bolt()}, {"Crescent", Crescent()}};
}

}  // namespace scenes::honeycomb
