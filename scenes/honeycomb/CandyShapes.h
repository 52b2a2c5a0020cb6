// CandyShapes: the outlines of the honeycomb level's candy shapes, from the easiest to the hardest.
//
// Each outline is an open path in the candy's plane (y = 0, the disc centred on the world's
// origin) whose end comes back to its start: the needle goes round the shape once.
#pragma once

#include <string>
#include <vector>

#include "platform/spline/SplinePath.h"

namespace scenes::honeycomb {

struct CandyShape {
    std::string name;
    engine::SplinePath outline;
};

/// Leaf, heart, lightning bolt, crescent moon: from the shortest outline (0.26 world units) to the
/// longest (0.45), through sharper turns.
std::vector<CandyShape> CandyShapes();

}  // namespace scenes::honeycomb
