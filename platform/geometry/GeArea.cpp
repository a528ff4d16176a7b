/*
 * Keeps a planar area as one outer ring with hole rings and a single elevation, and runs set
 * operations on such areas. Polylines and borders become rings through one check, loopOf, and an
 * area with an empty outer ring is the empty area. Queries and set operations hand the rings to
 * the planar library as a Shape, a list of polygons in which an empty area is an empty list. Set
 * operations build their whole result before touching the caller's list.
 */
#include "geometry/GeArea.h"

#include <cmath>

#include "arx/planar/SetOps.h"
#include "geometry/detail/PlanarConv.h"

using tarvel_planar::Polygon;
using tarvel_planar::Ring;
using tarvel_planar::Shape;
using tarvel_planar::Vertex;

namespace {

// Vertices this close are one.
constexpr double kSamePoint = 1e-9;

// Cleans the vertices in a copy and swaps it into `out` only at the end, so a refused loop changes
// nothing for the caller. Two vertices can be enough, because two arcs can enclose an area.
bool loopOf(const std::vector<Vertex>& v, Ring& out) {
  Ring r(v.begin(), v.end());
  tarvel_planar::dropShortSegments(r, kSamePoint);
  if (r.size() < 2 || tarvel_planar::signedArea(r) == 0.0) return false;
  out.swap(r);
  return true;
}

Shape shapeOf(const CGeArea& a) {
  Shape s;
  if (!a.IsEmpty()) s.push_back(a.polygon());
  return s;
}

double boundaryLength(const Polygon& p) {
  double l = tarvel_planar::perimeter(p.outer);
  for (const Ring& h : p.holes) l += tarvel_planar::perimeter(h);
  return l;
}

// Pieces nowhere thicker than 2·tol are dropped; only small ones can be.
void dropThinPieces(Shape& s, double tol) {
  if (!(tol > 0.0)) return;
  Shape kept;
  for (Polygon& p : s) {
    // A piece nowhere thicker than 2·tol has all its points within tol of its boundary, so its
    // area cannot exceed tol times the boundary length. With tol 1, a 100 by 100 square (10000
    // against 400) skips the costly test, while a 100 by 1 strip (100 against 202) takes it.
    if (tarvel_planar::area(p) <= tol * boundaryLength(p)) {
      // The test runs on a copy, so a piece that passes is kept with its own exact loops and not
      // with what dropThin leaves of it.
      Shape one{p};
      tarvel_planar::dropThin(one, tol);
      if (one.empty()) continue;
    }
    kept.push_back(std::move(p));
  }
  s.swap(kept);
}

void toParts(const Shape& s, double elevation, CArray<CGeArea>& parts) {
  parts.RemoveAll();
  for (const Polygon& p : s) parts.Add(CGeArea::FromPolygon(p, elevation));
}

}  // namespace

bool CGeArea::ResignFrom(const AcDbPolyline& pl) {
  Ring r;
  if (!loopOf(tarvel_geometry::verticesOf(pl), r)) return false;
  poly_.outer.swap(r);
  poly_.holes.clear();
  elevation_ = tarvel_geometry::elevationOf(pl);
  return true;
}

// Only begin points and bulges are read, and the elevation is that of the first border. The chain
// must therefore be in order, since each segment runs to the next border's begin point.
bool CGeArea::ResignFrom(const CArray<CGeBorder>& borders) {
  std::vector<Vertex> v;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    const CGeBorder& b = borders[i];
    v.emplace_back(b.GetPointBegin().x, b.GetPointBegin().y, b.GetBulge());
  }
  Ring r;
  if (!loopOf(v, r)) return false;
  poly_.outer.swap(r);
  poly_.holes.clear();
  elevation_ = borders.GetSize() > 0 ? borders[0].GetPointBegin().z : 0.0;
  return true;
}

// The caller must see to it that the loop lies inside the outer one. The hole polyline's own
// elevation is not kept; GetHolePoly writes the area's elevation.
bool CGeArea::AddHole(const AcDbPolyline& pl) {
  Ring r;
  if (IsEmpty() || !loopOf(tarvel_geometry::verticesOf(pl), r)) return false;
  poly_.holes.push_back(std::move(r));
  return true;
}

// Takes the loops as they are, without the check in loopOf, so the polygon must already be a valid
// one.
CGeArea CGeArea::FromPolygon(const Polygon& p, double elevation) {
  CGeArea a;
  a.poly_ = p;
  a.elevation_ = elevation;
  return a;
}

bool CGeArea::GetPoly(AcDbPolyline& out) const {
  if (IsEmpty()) return false;
  tarvel_geometry::setVertices(out, poly_.outer, true, elevation_);
  return true;
}

CGeBorder CGeArea::GetBorderAt(int index) const {
  // An empty area has no borders, so every index ends here with a default border.
  if (index < 0 || index >= GetBorderCount()) return CGeBorder();
  tarvel_planar::Seg s = tarvel_planar::ringSeg(poly_.outer, static_cast<size_t>(index));
  return CGeBorder(AcGePoint3d(s.a.x, s.a.y, elevation_), AcGePoint3d(s.b.x, s.b.y, elevation_), s.bulge);
}

void CGeArea::GetBorders(CArray<CGeBorder>& borders) const {
  borders.RemoveAll();
  for (int i = 0; i < GetBorderCount(); ++i) borders.Add(GetBorderAt(i));
}

bool CGeArea::GetHolePoly(int index, AcDbPolyline& out) const {
  if (index < 0 || index >= GetHoleCount()) return false;
  tarvel_geometry::setVertices(out, poly_.holes[static_cast<size_t>(index)], true, elevation_);
  return true;
}

double CGeArea::GetArea() const { return IsEmpty() ? 0.0 : tarvel_planar::area(poly_); }

bool CGeArea::GetExtents(AcGePoint3d& minPt, AcGePoint3d& maxPt) const {
  if (IsEmpty()) return false;
  tarvel_planar::Box b = tarvel_planar::box(poly_.outer);
  minPt.set(b.minX, b.minY, elevation_);
  maxPt.set(b.maxX, b.maxY, elevation_);
  return true;
}

int CGeArea::IsPtIn(const AcGePoint3d& p, double tol) const {
  if (IsEmpty()) return 0;
  int k = tarvel_planar::locate(poly_, tarvel_geometry::pt(p), tol);
  // The planar library answers 1 for inside and 0 for the boundary; callers of this method get 1
  // and 2, with 0 left for outside.
  return k == 1 ? 1 : (k == 0 ? 2 : 0);
}

int CGeArea::IsCover(const CGeArea& other, double tol) const {
  return tarvel_planar::covers(shapeOf(*this), shapeOf(other), tol) ? 1 : 0;
}

bool CGeArea::IntersectWith(const CGeArea& other, double tol) const {
  return tarvel_planar::intersects(shapeOf(*this), shapeOf(other), tol);
}

int CGeArea::Adjust(int dir) {
  if (IsEmpty()) return 0;
  tarvel_planar::dropShortSegments(poly_.outer, kSamePoint);
  for (Ring& h : poly_.holes) tarvel_planar::dropShortSegments(h, kSamePoint);
  tarvel_planar::normalize(poly_);
  // normalize has already given the loops their standard directions, so this reversal gives the
  // same result whichever way they were drawn. Any dir other than 1 counts as clockwise.
  if (dir != 1) {
    tarvel_planar::reverse(poly_.outer);
    for (Ring& h : poly_.holes) tarvel_planar::reverse(h);
  }
  return 1;
}

namespace {
// The inputs are copied into shapes and the result is complete before toParts empties `parts`, so
// a or b may itself be an element of that list. The pieces take a's elevation, or b's when a is
// empty.
int run(const CGeArea& a, const CGeArea& b, tarvel_planar::BoolOp op, CArray<CGeArea>& parts, double tol) {
  Shape out;
  if (!tarvel_planar::combine(shapeOf(a), shapeOf(b), op, out)) return 0;
  dropThinPieces(out, tol);
  toParts(out, a.IsEmpty() ? b.elevation() : a.elevation(), parts);
  return 1;
}
}  // namespace

int CGeAreaSub::Insect(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& parts, double tol) {
  return run(a, b, tarvel_planar::BoolOp::Intersect, parts, tol);
}

int CGeAreaSub::Unite(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& parts, double tol) {
  return run(a, b, tarvel_planar::BoolOp::Unite, parts, tol);
}

int CGeAreaSub::Subtract(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& parts, double tol) {
  return run(a, b, tarvel_planar::BoolOp::Subtract, parts, tol);
}

int CGeAreaSub::UniteAll(const CArray<CGeArea>& areas, CArray<CGeArea>& parts, double tol) {
  std::vector<Shape> shapes;
  double elevation = 0.0;
  for (INT_PTR i = 0; i < areas.GetSize(); ++i) {
    // Empty areas add nothing, and the first one that is not empty sets the elevation of all
    // pieces.
    if (areas[i].IsEmpty()) continue;
    if (shapes.empty()) elevation = areas[i].elevation();
    shapes.push_back(shapeOf(areas[i]));
  }
  Shape out;
  if (!tarvel_planar::uniteAll(shapes, out)) return 0;
  dropThinPieces(out, tol);
  toParts(out, elevation, parts);
  return 1;
}

// The cutters are united first, so they may overlap one another, and a single subtraction follows.
// The tolerance is applied only to the final pieces: with tol 1.0 a cutter 1 wide still cuts.
int CGeAreaSub::SubtractAll(const CGeArea& a, const CArray<CGeArea>& cutters, CArray<CGeArea>& parts, double tol) {
  std::vector<Shape> shapes;
  for (INT_PTR i = 0; i < cutters.GetSize(); ++i)
    if (!cutters[i].IsEmpty()) shapes.push_back(shapeOf(cutters[i]));
  Shape cut, out;
  if (!tarvel_planar::uniteAll(shapes, cut)) return 0;
  if (!tarvel_planar::combine(shapeOf(a), cut, tarvel_planar::BoolOp::Subtract, out)) return 0;
  dropThinPieces(out, tol);
  toParts(out, a.elevation(), parts);
  return 1;
}
