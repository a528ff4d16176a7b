#pragma once
// Linework noded so that its segments meet only at their ends.
//
// GEOS's noder finds candidate pairs through an STR-packed tree, which does
// poorly on a long thin spread of short segments (the teeth along one side of
// an outline): every small query then meets most of a slice, and the cost
// grows with the square root of the count on top of the count. So linework of
// many segments is cut into strips across its longer side, at coordinates no
// vertex has, and each strip is noded on its own. A segment that crosses the
// edge of a strip is split there, at one point that both strips keep; since
// nothing else of either strip touches that edge, the strips' nodings fit
// together into one. A strip whose noding moved such a point (a snapping
// fallback) makes the whole linework be noded in one piece instead.
#include <string>
#include <vector>

#include "arx/planar/Geos.h"

namespace tarvel_planar {
namespace geos_bridge {

struct NodedLines {
  std::vector<Pt> ends;        // pairs: ends[2i] to ends[2i + 1]
  std::vector<GeomPtr> parts;  // the noded linework as GEOS returned it
};

// Each line is a chain of at least two points. False, with the reason, when
// GEOS cannot node them.
bool nodeLines(const std::vector<std::vector<Pt>>& lines, NodedLines& out, std::string* why = nullptr);

}  // namespace geos_bridge
}  // namespace tarvel_planar
