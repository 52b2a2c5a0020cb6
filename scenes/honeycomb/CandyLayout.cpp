#include "scenes/honeycomb/CandyLayout.h"

#include <cmath>
#include <numbers>

namespace scenes::honeycomb {

namespace {

using engine::Vector3;

constexpr float kSampleStep = 0.001f;  // the outline as a polyline of steps this long

struct Point {
    float x, z;
};

std::vector<Point> Polyline(const engine::SplinePath& outline) {
    std::vector<Point> points;
    const float length = outline.length();
    const int steps = static_cast<int>(std::ceil(length / kSampleStep));
    for (int i = 0; i <= steps; ++i) {
        Vector3 p = outline.GetPointAtDistance(length * static_cast<float>(i) / static_cast<float>(steps));
        points.push_back({p.x, p.z});
    }
    return points;
}

float DistanceToSegment(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float lengthSq = dx * dx + dz * dz;
    float t = lengthSq > 0 ? ((p.x - a.x) * dx + (p.z - a.z) * dz) / lengthSq : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float ex = a.x + t * dx - p.x, ez = a.z + t * dz - p.z;
    return std::sqrt(ex * ex + ez * ez);
}

/// Whether `p` is nearer than `distance` to the polyline.
bool Near(Point p, const std::vector<Point>& line, float distance) {
    for (size_t i = 1; i < line.size(); ++i)
        if (DistanceToSegment(p, line[i - 1], line[i]) < distance) return true;
    return false;
}

/// Even-odd rule: the polyline ends where it starts, so it encloses the shape.
bool Inside(Point p, const std::vector<Point>& line) {
    bool inside = false;
    for (size_t i = 1; i < line.size(); ++i) {
        Point a = line[i - 1], b = line[i];
        if ((a.z > p.z) != (b.z > p.z) && p.x < a.x + (p.z - a.z) * (b.x - a.x) / (b.z - a.z)) inside = !inside;
    }
    return inside;
}

}  // namespace

CandyLayout LayOutCandy(const engine::SplinePath& outline) {
    CandyLayout layout;
    const float length = outline.length();
    // The last piece stops short of the end, which is where the first one lies.
    const int outlinePieces = static_cast<int>(std::floor(length / kOutlinePitch - 0.5f)) + 1;
    for (int i = 0; i < outlinePieces; ++i) {
        const float d = static_cast<float>(i) * kOutlinePitch;
        Vector3 p = outline.GetPointAtDistance(d), dir = outline.GetDirectionAtDistance(d);
        layout.outline.push_back({{p.x, kOutlineY, p.z}, std::atan2(dir.x, dir.z) * 180 / std::numbers::pi_v<float>});
    }

    const std::vector<Point> line = Polyline(outline);
    // Every cell of a grid of `pitch` over the disc, away from the outline, on the chosen side of it.
    auto layCells = [&line](float pitch, float groove, bool inside, std::vector<PiecePose>& out) {
        const int across = static_cast<int>(2 * kDiscRadius / pitch);
        const float from = -pitch * static_cast<float>(across) / 2;
        for (int ix = 0; ix < across; ++ix) {
            for (int iz = 0; iz < across; ++iz) {
                Point c{from + (static_cast<float>(ix) + 0.5f) * pitch, from + (static_cast<float>(iz) + 0.5f) * pitch};
                // Cells that would stick out of the round disc by more than a sliver are left out.
                if (std::sqrt(c.x * c.x + c.z * c.z) > kDiscRadius - 0.3f * pitch) continue;
                if (Inside(c, line) != inside || Near(c, line, groove)) continue;
                out.push_back({{c.x, 0, c.z}, 0});
            }
        }
    };
    layCells(kShapeCellPitch, kShapeGrooveHalfWidth, true, layout.inside);
    layCells(kCellPitch, kGrooveHalfWidth, false, layout.outside);
    return layout;
}

}  // namespace scenes::honeycomb
