#pragma once
// CGeLineOpr: the logic kernel's geometry of entities as lines and outlines.
//
// A stateless singleton (Instance() is for callers that go through it; every
// member is static). Nothing throws; failures answer 0 and leave the out
// arguments as they were, unless a member says otherwise.
//
// - GetArea(id): the area (square drawing units) of what the entity covers: an
//   area entity's own area (holes and rings as the entity defines them), else
//   the area its outline encloses (KwFun::GetPoly: component outlines, closed
//   polylines, circles); 0 for an entity without one. An outline that crosses
//   itself (a bow tie) encloses each region it closes once, whichever way its
//   loops run, for an area entity as for any other.
// - CreateBorder(id or entity, borders): the entity's borders in order, each
//   carrying the entity's id: a line one border; an arc one border turning
//   counter-clockwise from its start to its end; a circle two half circles from
//   the point at angle 0; a polyline its segments (the closing one last when
//   closed); a line component its centre line's segments; a wall its centre
//   border; an area or point entity its outline's segments. Zero-length
//   segments are left out. The list is emptied first; the number of borders is
//   answered (0 for an entity of no such kind, or one that does not open).
// - AdjustClose(id): a line component or polyline whose open path ends where
//   it begins (within kCloseTol) becomes closed: the repeated end vertex is
//   dropped and the closing segment takes its bulge; a closed one that repeats
//   its first vertex at the end loses the repeat. Node elevations follow their
//   vertices. 1 when the entity was changed, 0 when there was nothing to adjust
//   or it could not be opened for write.
// - GetPtOnArea(outline, pt): a point strictly inside the closed area of the
//   outline (an open outline is closed by the segment back to its first
//   vertex), chosen well away from the boundary; z is the outline's elevation.
//   0 for an outline that encloses no area.
// - DealWithSelfIntersect(poly): an outline that crosses or touches itself is
//   replaced by the outer loop of the largest area it encloses (closed, exact
//   arcs kept, widths dropped, elevation kept). 1 when the polyline is a
//   simple closed outline afterwards (changed or not), 0 when it encloses no
//   area (it is then left as it was).
// - IsParallel(a, b, angTol, distTol): CGeBorder::IsParallelTo: two lines whose
//   directions differ by at most angTol radians, anti-parallel included; two
//   concentric arcs (centres within distTol). 1 or 0.
// - IsRangeInsect(lo1, hi1, lo2, hi2, flag, tol): whether two ranges of values
//   (elevations) meet; a range given high end first is taken the right way
//   round. flag 0: they overlap by more than tol, min(hi1, hi2) -
//   max(lo1, lo2) > tol. Any other flag: they overlap or come within tol of
//   each other, min(hi1, hi2) - max(lo1, lo2) >= -tol (touching counts).
#include "arx/db/AcDbObjectId.h"
#include "arx/db/AcDbPolyline.h"
#include "geometry/GeBorder.h"
#include "mfc/Containers.h"

class AcDbEntity;

class CGeLineOpr {
 public:
  // End points closer than this (drawing units) close a path.
  static constexpr double kCloseTol = 1e-3;

  static CGeLineOpr* Instance();

  static double GetArea(const AcDbObjectId& id);
  static int CreateBorder(const AcDbObjectId& id, CArray<CGeBorder>& borders);
  static int CreateBorder(const AcDbEntity* ent, CArray<CGeBorder>& borders);
  static int AdjustClose(const AcDbObjectId& id);
  static int GetPtOnArea(const AcDbPolyline& outline, AcGePoint3d& pt);
  static int DealWithSelfIntersect(AcDbPolyline& poly);
  static int IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol = 1e-3, double distTol = 1.0);
  static bool IsRangeInsect(double lo1, double hi1, double lo2, double hi2, int flag, double tol);

 private:
  CGeLineOpr() = default;
};
