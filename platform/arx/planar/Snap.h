#pragma once
// Snapping the parts of a union to each other before the overlay.
//
// Outlines computed separately (one through an offset of the other, say)
// often share an edge only up to rounding: a gap or overlap of 1e-12 that an
// exact overlay keeps as two regions or a sliver. Before the parts are united
// they are made to agree where they come within tol of each other:
// - a vertex within tol of a vertex of an earlier part takes that vertex's
//   coordinates (the nearest one);
// - a vertex within tol of the inside of a straight segment of another part
//   is inserted into that segment, so that the two parts run through the same
//   points there.
// Vertices and segments of one part are never snapped to each other, and arcs
// are not split (their ends still snap). Parts that come nowhere within tol of
// each other are left exactly as they were. Spatial indexes keep it
// O(n log n) in the number of vertices.
#include <vector>

#include "arx/planar/Shape.h"

namespace tarvel_planar {

void snapTogether(std::vector<Shape>& parts, double tol);

}  // namespace tarvel_planar
