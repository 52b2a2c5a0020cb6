/*
 * Turns a distance along a path into a point or a direction by way of a lazily built arc-length
 * table. A query limits the distance, finds the curve parameter for it in the table (whole part
 * the segment, fraction the place within it) and evaluates the curve there. Queries go through
 * length(), which calls Refresh() to compare the public fields with cached copies and rebuild on a
 * difference, so ParameterAt() must come after it. Const methods write this cache, so threads
 * sharing one path need their own locking.
 */
#include "platform/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Table points per curved segment; a straight one needs only its ends.
constexpr int kSamplesPerSegment = 128;

// Exact comparison, so the smallest edit triggers a rebuild. A NaN coordinate never equals itself,
// so a path holding one is rebuilt on every query.
bool SamePoints(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](Vector3 p, Vector3 q) {
               return p.x == q.x && p.y == q.y && p.z == q.z;
           });
}

/// Centripetal Catmull-Rom between p1 and p2 at t in [0, 1] (Barry and Goldman's pyramid).
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // Knots are spaced by the square root of the distance: points 4 apart give a step of 2. The
    // floor gives coincident neighbours a nonzero step, since mix divides by it.
    auto knot = [](Vector3 a, Vector3 b) { return std::max(std::sqrt(Vector3::Distance(a, b)), 1e-4f); };
    const float t0 = 0;
    const float t1 = t0 + knot(p0, p1);
    const float t2 = t1 + knot(p1, p2);
    const float t3 = t2 + knot(p2, p3);
    const float u = t1 + (t2 - t1) * t;
    auto mix = [](Vector3 a, Vector3 b, float ta, float tb, float x) {
        return a * ((tb - x) / (tb - ta)) + b * ((x - ta) / (tb - ta));
    };
    // u lies in [t1, t2], so a1 and a3 extrapolate beyond their own knots. At t = 0 b1 comes out
    // as p1, and at t = 1 b2 comes out as p2, which is why the curve meets its control points.
    Vector3 a1 = mix(p0, p1, t0, t1, u);
    Vector3 a2 = mix(p1, p2, t1, t2, u);
    Vector3 a3 = mix(p2, p3, t2, t3, u);
    Vector3 b1 = mix(a1, a2, t0, t2, u);
    Vector3 b2 = mix(a2, a3, t1, t3, u);
    return mix(b1, b2, t1, t2, u);
}

}  // namespace

int SplinePath::segmentCount() const {
    int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

const Vector3& SplinePath::ControlPoint(int index) const {
    int n = static_cast<int>(points.size());
    // The remainder of a negative number is negative in C++, hence the second step: with 4 points,
    // -1 gives 3 and 4 gives 0. There must be at least one point.
    return points[static_cast<size_t>(((index % n) + n) % n)];
}

Vector3 SplinePath::Evaluate(float u) const {
    const int segments = segmentCount();
    // The path's very end belongs to the last segment: with 3 segments, u = 3 gives s = 2 and t =
    // 1. Callers must make sure there is a segment, because clamp needs its lower bound not to
    // exceed its upper.
    int s = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    float t = std::clamp(u - static_cast<float>(s), 0.0f, 1.0f);
    const Vector3& p1 = ControlPoint(s);
    const Vector3& p2 = ControlPoint(s + 1);
    if (type == SplineType::Linear) return p1 + (p2 - p1) * t;
    if (p1.x == p2.x && p1.y == p2.y && p1.z == p2.z) return p1;  // a repeated point: a segment of no length
    const int last = static_cast<int>(points.size()) - 1;
    // An open path's ends continue straight on, mirroring the neighbouring point.
    Vector3 p0 = closed || s > 0 ? ControlPoint(s - 1) : p1 * 2 - p2;
    Vector3 p3 = closed || s + 1 < last ? ControlPoint(s + 2) : p2 * 2 - p1;
    return CatmullRom(p0, p1, p2, p3, t);
}

void SplinePath::Refresh() const {
    if (built_ && cachedClosed_ == closed && cachedType_ == type && SamePoints(cachedPoints_, points)) return;
    cachedPoints_ = points;
    cachedClosed_ = closed;
    cachedType_ = type;
    built_ = true;
    table_.clear();
    const int segments = segmentCount();
    if (segments == 0) return;
    const int steps = type == SplineType::Linear ? 1 : kSamplesPerSegment;
    table_.push_back({0, 0});
    Vector3 previous = Evaluate(0);
    double distance = 0;
    for (int s = 0; s < segments; ++s)
        for (int j = 1; j <= steps; ++j) {
            // Computed from the indices rather than by adding a step, so each segment ends exactly
            // on a whole u and no error builds up.
            float u = static_cast<float>(s) + static_cast<float>(j) / static_cast<float>(steps);
            Vector3 p = Evaluate(u);
            distance += Vector3::Distance(previous, p);
            previous = p;
            table_.push_back({static_cast<float>(distance), u});
        }
}

float SplinePath::length() const {
    Refresh();
    return table_.empty() ? 0.0f : table_.back().distance;
}

float SplinePath::LimitDistance(float distance) const {
    const float total = length();
    // The negated test also catches a NaN length. An infinite or NaN distance falls back to the
    // start of the path.
    if (!(total > 0) || !std::isfinite(distance)) return 0;
    if (!closed) return std::clamp(distance, 0.0f, total);
    float wrapped = std::fmod(distance, total);
    // fmod keeps the sign of the distance: on a path of length 10, -3 stays -3 here and becomes 7.
    if (wrapped < 0) wrapped += total;
    return wrapped < total ? wrapped : 0.0f;  // rounding may land on the end, which is the start
}

float SplinePath::ParameterAt(float distance) const {
    // Finds the first sample strictly beyond the distance, so samples that share a distance, as at
    // repeated points, are passed over together. At the full length there is none, and the last u
    // is the answer.
    auto after = std::upper_bound(table_.begin(), table_.end(), distance,
                                  [](float d, const Sample& s) { return d < s.distance; });
    if (after == table_.end()) return table_.back().u;
    auto before = after - 1;  // table_[0] is at distance 0 and distance >= 0
    float span = after->distance - before->distance;
    float f = span > 0 ? (distance - before->distance) / span : 0;
    return before->u + (after->u - before->u) * f;
}

Vector3 SplinePath::GetPointAtDistance(float distance) const {
    const float d = LimitDistance(distance);
    if (!(length() > 0)) return points.empty() ? Vector3::zero() : points.front();
    return Evaluate(ParameterAt(d));
}

Vector3 SplinePath::GetDirectionAtDistance(float distance) const {
    const float total = length();
    if (!(total > 0)) return Vector3::zero();
    // A short chord through the point, kept on the path at an open path's ends.
    const float h = std::min(total * 1e-3f, 1e-2f);
    float d = LimitDistance(distance);
    // On a closed path these may fall outside [0, total) and GetPointAtDistance() wraps them; on
    // an open one the chord becomes one-sided at the ends. A path of length 5 uses h = 0.005.
    float a = closed ? d - h : std::max(d - h, 0.0f);
    float b = closed ? d + h : std::min(d + h, total);
    return (GetPointAtDistance(b) - GetPointAtDistance(a)).normalized();
}

}  // namespace engine
