/*
 * Both moves read the source into planar vertices, have the planar library offset them, and write
 * `out` only after the offset has succeeded, so an answer of 0 leaves it untouched. In the closed
 * move the sign of the outline's area picks the side and later restores the direction of travel.
 */
#include "geometry/MovePoly.h"

#include <cmath>

#include "arx/planar/Offset.h"
#include "geometry/detail/PlanarConv.h"

using tarvel_planar::Ring;
using tarvel_planar::Vertex;

int CMovePoly::MovePolyClosed(const AcDbPolyline& src, double dist, AcDbPolyline& out, int mode, double spikeAngle,
                              double pointTol) {
  if (!std::isfinite(dist)) return 0;
  Ring ring = tarvel_geometry::verticesOf(src);
  tarvel_planar::dropShortSegments(ring, std::max(pointTol, 0.0));
  // Two vertices are enough, since two arcs can bound an area.
  if (ring.size() < 2) return 0;
  double sense = tarvel_planar::signedArea(ring);
  if (sense == 0.0) return 0;
  double outward = dist;
  // Mode 0 measures to the left: outward for a clockwise outline, inward for a counter-clockwise one.
  if (mode == 0 && sense > 0.0) outward = -dist;
  tarvel_planar::OffsetOptions opt;
  opt.spikeAngle = spikeAngle;
  tarvel_planar::Shape pieces;
  if (!tarvel_planar::offsetClosed(ring, outward, pieces, opt)) return 0;
  const tarvel_planar::Polygon* best = nullptr;
  // Starting from 0 with a strict comparison, a piece without area is never chosen, and of equal
  // pieces the first wins.
  double bestArea = 0.0;
  for (const tarvel_planar::Polygon& p : pieces) {
    double a = tarvel_planar::area(p);
    if (a > bestArea) {
      bestArea = a;
      best = &p;
    }
  }
  if (!best) return 0;
  Ring result = best->outer;  // counter-clockwise
  if (sense < 0.0) tarvel_planar::reverse(result);
  tarvel_geometry::setVertices(out, result, true, tarvel_geometry::elevationOf(src));
  return 1;
}

int CMovePoly::MovePolyUnClosed(const AcDbPolyline& src, double dist, AcDbPolyline& out, double spikeAngle) {
  if (!std::isfinite(dist)) return 0;
  std::vector<Vertex> path = tarvel_geometry::verticesOf(src);
  // The repeated vertex ends the path and starts no segment, so its bulge is 0; the closing
  // segment's bulge sits on the vertex before it.
  if (src.isClosed() && !path.empty()) path.push_back(Vertex(path.front().x, path.front().y, 0.0));
  tarvel_planar::OffsetOptions opt;
  opt.spikeAngle = spikeAngle;
  std::vector<Vertex> moved;
  if (!tarvel_planar::offsetOpen(path, dist, moved, opt)) return 0;
  tarvel_geometry::setVertices(out, moved, false, tarvel_geometry::elevationOf(src));
  return 1;
}
