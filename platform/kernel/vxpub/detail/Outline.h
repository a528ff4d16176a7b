#pragma once
// What an entity occupies in the plan, and the closed-set tests on it that
// the kernel's queries and checks share (internal to the kernel).
//
// An entity with a closed outline (VxPubFun::GetBound) occupies the area it
// bounds; a line, an arc or an open polyline occupies its path. Tests run on
// the exact arcs where the planar set operations allow it (tarvel_planar) and
// on chords within tarvel_planar::kChordError through GEOS otherwise, laid so
// that a true contact is never missed.
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/planar/Shape.h"

namespace tarvel_kernel {

struct Outline {
  enum Kind { kNone, kArea, kPath };
  Kind kind = kNone;
  tarvel_planar::Shape area;                 // kArea: the area (one polygon)
  std::vector<tarvel_planar::Vertex> path;   // kPath: the vertices, bulge to the next
  bool empty() const { return kind == kNone; }
};

// The vertices of a polyline in world XY, bulges turned over when its normal
// points down (the plan sees the arc from above).
std::vector<tarvel_planar::Vertex> planVertices(const AcDbPolyline& pl);
// The closed outline of an open entity (see VxPubFun::GetBound).
bool closedOutlineOf(const AcDbEntity* ent, AcDbPolyline& outline);
// The area or path of an open entity.
Outline outlineOf(const AcDbEntity* ent);
// The same by id (opened for read and closed); none when it does not open.
Outline outlineOf(const AcDbObjectId& id);
// The area a closed polyline bounds (kNone when it bounds none).
Outline areaOf(const AcDbPolyline& poly);

// The area grown (d > 0) or shrunk (d < 0) by |d|, mitred; kNone when it
// vanishes. d == 0 answers the area itself.
Outline offsetArea(const Outline& area, double d);

// Area `a` and the outline `o` come within tol of each other (touching
// counts).
bool meets(const Outline& a, const Outline& o, double tol);
// Every point of `inner` lies within tol of `outer`: an area within an area,
// a path within an area, a path along a path. An area is never within a path.
bool within(const Outline& inner, const Outline& outer, double tol);

}  // namespace tarvel_kernel
