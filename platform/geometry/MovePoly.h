#pragma once
// CMovePoly: polylines moved sideways by a distance, with mitred corners.
//
// MovePolyClosed(src, dist, out, mode, spikeAngle, pointTol): the closed
// outline of src (an open polyline counts as closed by the segment back to
// its first vertex) moved by dist. mode 1: a positive dist moves outward and
// a negative one inward, whatever the direction of src; mode 0: a positive
// dist moves to the left of the direction of travel. Every segment moves to
// the same side, arcs stay concentric arcs, corners are mitred (an arc side
// reaching the mitre along its own circle, see arx/planar/Offset.h; a corner
// that turns back by more than π − spikeAngle is cut square instead); where the
// moved outline would cross itself it is trimmed, as the set operations trim
// it (see arx/planar/Offset.h). Vertices of src closer than pointTol are
// merged first. `out` becomes a closed polyline without widths in src's
// plane, running the same way as src; when the result falls apart it is the
// largest piece, and a hole it encloses is left out. Answers 1, or 0 when the
// result collapses or src does not bound a simple area (out is then left as
// it was).
//
// MovePolyUnClosed(src, dist, out, spikeAngle): the open path of src (a
// closed polyline is taken from its first vertex round to it again) moved by
// dist to the left of its direction of travel (negative: to the right),
// mitred at its inner vertices; segments that vanish in the move are left
// out. Answers 1, or 0 for a path of fewer than two distinct points.
#include "arx/db/AcDbPolyline.h"

class CMovePoly {
 public:
  static int MovePolyClosed(const AcDbPolyline& src, double dist, AcDbPolyline& out, int mode = 1,
                            double spikeAngle = 0.087, double pointTol = 1.0);
  static int MovePolyUnClosed(const AcDbPolyline& src, double dist, AcDbPolyline& out, double spikeAngle = 0.087);
};
