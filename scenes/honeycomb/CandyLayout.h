// CandyLayout: where the candy pieces of one shape lie: the outline's pieces, the disc's pieces
// inside the outline (the shape that rises) and those outside it, with a groove left either side
// of the outline.
#pragma once

#include <vector>

#include "platform/core/Vector3.h"
#include "platform/spline/SplinePath.h"

namespace scenes::honeycomb {

/// The candy disc, centred on the world's origin in the plane y = 0, world units.
inline constexpr float kDiscRadius = 0.1f;
/// The disc's pieces: square cells of this pitch, a hair smaller than it, this thick. The shape
/// inside the outline is cut finer, so that it rises as one piece of candy.
inline constexpr float kCellPitch = 0.014f;
inline constexpr float kCellSize = 0.013f;
inline constexpr float kShapeCellPitch = 0.009f;
inline constexpr float kShapeCellSize = 0.0083f;
inline constexpr float kCellThickness = 0.004f;
/// The outline's pieces: one every kOutlinePitch along the outline, a little thinner and lower
/// than the disc, so that a piece pushed out slips under its neighbours.
inline constexpr float kOutlinePitch = 0.005f;
inline constexpr float kOutlineSize = 0.0052f;
inline constexpr float kOutlineThickness = 0.003f;
inline constexpr float kOutlineY = -0.0005f;
/// Cells whose centre lies closer than this to the outline are left out: the groove.
inline constexpr float kGrooveHalfWidth = 0.0105f;
inline constexpr float kShapeGrooveHalfWidth = 0.0075f;

struct PiecePose {
    engine::Vector3 position;
    float yawDeg = 0;  // about the vertical, so an outline piece follows the outline
};

struct CandyLayout {
    std::vector<PiecePose> outline;  // along the outline, from its start
    std::vector<PiecePose> inside;   // the shape's cells, inside the outline
    std::vector<PiecePose> outside;  // the disc's cells outside it
};

/// The pieces of the candy carved along `outline`.
CandyLayout LayOutCandy(const engine::SplinePath& outline);

}  // namespace scenes::honeycomb
