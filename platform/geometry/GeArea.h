#pragma once
// CGeArea: a closed planar area of the CAD geometry library, an outer loop of
// borders (lines and exact arcs) with optional holes; CGeAreaSub: the set
// operations on areas.
//
// An area is made from a polyline (ResignFrom: the vertices with their bulges,
// closed by the segment back to the first vertex when the polyline is open;
// zero-length segments dropped) or from a chain of borders (each border's
// begin point and bulge; a gap between borders becomes a straight segment).
// ResignFrom answers false, and leaves the area as it was, when fewer than
// two distinct vertices remain or the loop encloses no area. The loops keep
// the direction they were given until Adjust.
//
// Tolerances are drawing units:
// - IsPtIn(p, tol): 1 inside, 2 on the boundary (within tol, holes' included),
//   0 outside (in a hole counts as outside).
// - IsCover(other, tol): 1 when every point of `other` lies within tol of this
//   area, else 0 (also for an empty area on either side).
// - IntersectWith(other, tol): the two closed areas come within tol of each
//   other; touching along a border or at a point counts.
// - Adjust(dir): turns the outer loop counter-clockwise (dir 1) or clockwise
//   (dir 0 or -1), the holes the other way, and drops zero-length borders;
//   1, or 0 for an empty area.
// Cover and contact of arcs are decided on chords (within 0.01, never missing
// a true cover or contact); areas, points and borders are exact.
//
// CGeAreaSub: Insect (a ∩ b), Unite (a ∪ b), Subtract (a − b), UniteAll (the
// union of a list) and SubtractAll (a less every cutter) give the pieces of
// the result in `parts` (emptied first), dropping pieces that are nowhere
// thicker than 2·tol (so with tol 1.0 areas that merely touch, or overlap
// by a sliver narrower than 2, give no piece). 1 on success; 0 when an input
// is not a valid area (a loop that crosses itself) or the overlay fails, and
// `parts` is then left as it was. Results keep exact arcs.
#include "arx/db/AcDbPolyline.h"
#include "arx/planar/Shape.h"
#include "geometry/GeBorder.h"
#include "mfc/Containers.h"

class CGeArea {
 public:
  CGeArea() = default;
  explicit CGeArea(const AcDbPolyline& pl) { ResignFrom(pl); }
  explicit CGeArea(const CArray<CGeBorder>& borders) { ResignFrom(borders); }

  bool ResignFrom(const AcDbPolyline& pl);
  bool ResignFrom(const CArray<CGeBorder>& borders);
  // Adds a hole (a loop inside the outer one); false for a degenerate loop.
  bool AddHole(const AcDbPolyline& pl);
  bool IsEmpty() const { return poly_.outer.empty(); }

  // The outer loop as a closed polyline (vertices and bulges, no widths).
  bool GetPoly(AcDbPolyline& out) const;
  int GetBorderCount() const { return static_cast<int>(poly_.outer.size()); }
  CGeBorder GetBorderAt(int index) const;
  // The borders of the outer loop, in order (the list is emptied first).
  void GetBorders(CArray<CGeBorder>& borders) const;
  int GetHoleCount() const { return static_cast<int>(poly_.holes.size()); }
  bool GetHolePoly(int index, AcDbPolyline& out) const;

  // The area, holes taken off (always positive).
  double GetArea() const;
  bool GetExtents(AcGePoint3d& minPt, AcGePoint3d& maxPt) const;

  int IsPtIn(const AcGePoint3d& pt, double tol = 1e-6) const;
  int IsCover(const CGeArea& other, double tol = 1e-6) const;
  bool IntersectWith(const CGeArea& other, double tol = 1e-3) const;
  int Adjust(int dir = 1);

  // The exact loops and the elevation, for the library's own algorithms.
  const tarvel_planar::Polygon& polygon() const { return poly_; }
  double elevation() const { return elevation_; }
  static CGeArea FromPolygon(const tarvel_planar::Polygon& p, double elevation);

 private:
  tarvel_planar::Polygon poly_;
  double elevation_ = 0.0;
};

class CGeAreaSub {
 public:
  static int Insect(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& parts, double tol = 1e-6);
  static int Unite(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& parts, double tol = 1e-6);
  static int Subtract(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& parts, double tol = 1e-6);
  static int UniteAll(const CArray<CGeArea>& areas, CArray<CGeArea>& parts, double tol = 1e-6);
  static int SubtractAll(const CGeArea& a, const CArray<CGeArea>& cutters, CArray<CGeArea>& parts, double tol = 1e-6);
};
