#pragma once
// Curves of the drawing as exact planar paths, and paths chained end to end.
//
// curvePath reads a line, arc, circle, lightweight polyline or ellipse into
// segments in world XY (a polyline whose normal points down has its bulges
// turned over); an ellipse becomes chords within `ellipseChordError`. It
// answers eInvalidInput for any other entity or a curve without length, and
// eNonCoplanarGeometry for a curve that does not lie parallel to XY.
//
// chainPaths joins paths end to end within tol. A chain starts with the first
// path not yet used and grows at its end, then at its start, each time with
// the first unused path that meets it (turned round when need be). A closed
// path is a chain of its own. Chains come in the order of their first path.
#include <vector>

#include "arx/db/AcDbCurve.h"
#include "arx/planar/Segment.h"

namespace tarvel_planar {

struct CurvePath {
  std::vector<Seg> segs;
  bool closed = false;  // the curve itself is closed
  double z = 0.0;       // elevation of its plane
  Pt start() const { return segs.front().a; }
  Pt end() const { return segs.back().b; }
};

Acad::ErrorStatus curvePath(const AcDbCurve* curve, CurvePath& out, double ellipseChordError = 1e-3);

struct Chain {
  std::vector<Seg> segs;
  std::vector<size_t> members;  // indices of the paths, in chain order
  bool closedPath = false;      // one closed path
  // The chain ends where it began.
  bool endsMeet(double tol) const { return !segs.empty() && dist(segs.front().a, segs.back().b) <= tol; }
};

std::vector<Chain> chainPaths(const std::vector<CurvePath>& paths, double tol);

}  // namespace tarvel_planar
