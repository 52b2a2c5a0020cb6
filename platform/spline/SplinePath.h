// SplinePath: a path through control points in world space, evaluated by distance along it.
//
// CatmullRom (the default) runs a smooth curve through every point: centripetal Catmull-Rom,
// which never loops or cusps between two points; an open path's ends are extended by mirroring
// the neighbouring point. Linear joins the points by straight lines, for outlines with corners.
// Distances are measured along the curve (on 128 chords per curved segment), so equal steps of
// distance are equal steps along the path. The arc-length table is rebuilt on the first query
// after `points`, `closed` or `type` change.
#pragma once

#include <vector>

#include "platform/core/Vector3.h"

namespace engine {

enum class SplineType { CatmullRom, Linear };

class SplinePath {
public:
    std::vector<Vector3> points;
    /// A closed path runs on from the last point back to the first.
    bool closed = false;
    SplineType type = SplineType::CatmullRom;

    /// World units along the whole path; 0 with fewer than two distinct points.
    float length() const;
    /// The distance as the path uses it: limited to [0, length] on an open path, wrapped into
    /// [0, length) on a closed one.
    float LimitDistance(float distance) const;
    /// The point at a distance along the path (limited as above); the first point, or the
    /// origin without points, when the path has no length.
    Vector3 GetPointAtDistance(float distance) const;
    /// The unit direction of travel at a distance along the path; zero when it has no length.
    Vector3 GetDirectionAtDistance(float distance) const;

private:
    /// A point of the arc-length table: distance from the start and curve parameter there
    /// (segment index plus the fraction of it).
    struct Sample {
        float distance;
        float u;
    };

    void Refresh() const;
    int segmentCount() const;
    const Vector3& ControlPoint(int index) const;
    Vector3 Evaluate(float u) const;
    /// The curve parameter at a limited distance.
    float ParameterAt(float distance) const;

    mutable std::vector<Vector3> cachedPoints_;
    mutable bool cachedClosed_ = false;
    mutable SplineType cachedType_ = SplineType::CatmullRom;
    mutable bool built_ = false;
    mutable std::vector<Sample> table_;
};

}  // namespace engine
