#pragma once
// The bridge between exact outlines and GEOS (through its reentrant C API).
//
// Arcs become chords here and only here. Going in, every arc is flattened in
// one of three ways (on the arc, outside the area, inside the area), each
// within kChordError of the true arc. Coming out of a set operation, the
// chords are turned back into exact arcs: every edge of the result is matched
// to the input segment it lies on, runs of chords of one arc become that arc
// again, and the vertices where two input segments meet are recomputed as the
// exact intersection of the two. Chords of arcs on one circle are laid on one
// angular grid per circle, so two outlines that share an arc share its chords.
//
// Internal to the planar set operations; callers use SetOps.h and Offset.h.
#include <geos_c.h>

#include <memory>
#include <string>
#include <vector>

#include "arx/planar/Shape.h"

namespace tarvel_planar {
namespace geos_bridge {

// One GEOS context per thread, with the last error GEOS reported on it.
struct Context {
  GEOSContextHandle_t h = nullptr;
  std::string lastError;
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
};
Context& context();

struct GeomDeleter {
  void operator()(GEOSGeometry* g) const;
};
using GeomPtr = std::unique_ptr<GEOSGeometry, GeomDeleter>;

enum class Chords {
  OnArc,    // chord vertices on the arc: the set operations, restored afterwards
  Outside,  // the flat area holds the true area
  Inside,   // the flat area lies within the true area
};

// Appends the flattened loop of a ring (first point not repeated). Outside and
// Inside assume the area lies on the left of the ring (normalised polygons).
void flatten(const Ring& r, Chords mode, std::vector<Pt>& out);

// Appends the flattened segment: its start point and the chord points inside
// it (not its end point).
void flatten(const Seg& s, Chords mode, std::vector<Pt>& out);

// A normalised shape as a GEOS multipolygon; degenerate rings are left out.
GeomPtr toGeos(const Shape& s, Chords mode);
GeomPtr toGeos(const Polygon& p, Chords mode);

// Loops of points (the first point not repeated): an outer loop and its holes.
struct LoopPolygon {
  std::vector<Pt> outer;
  std::vector<std::vector<Pt>> holes;
};

// The input segments a result is matched against.
class References {
 public:
  References();
  ~References();
  References(const References&) = delete;
  References& operator=(const References&) = delete;
  void add(const Shape& s);
  void add(const Ring& r);
  // Coordinates' magnitude (for the rounding the match must allow) and the
  // size of what they span (for the slivers a result may drop).
  double scale() const { return scale_; }
  double extent() const { return box_.diagonal(); }
  struct Impl;

 private:
  friend Shape restore(const std::vector<LoopPolygon>& polys, const References& refs);
  std::vector<Seg> segs_;
  double scale_ = 1.0;
  Box box_;
  mutable std::unique_ptr<Impl> index_;
  const Impl& index() const;
};

// The polygons of a GEOS result as exact shapes, normalised; slivers that
// close up once their arcs are restored are dropped.
Shape restore(const GEOSGeometry* g, const References& refs);
// The same for loops of result points.
Shape restore(const std::vector<LoopPolygon>& polys, const References& refs);

// Valid polygonal input for overlay; a reason when not.
bool isValid(const GEOSGeometry* g, std::string* reason);

}  // namespace geos_bridge
}  // namespace tarvel_planar
