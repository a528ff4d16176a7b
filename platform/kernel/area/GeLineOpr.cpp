/*
 * Turns drawing entities into plan segments and works out what their outlines enclose: areas,
 * border lists, a point inside, closing and untangling. Work by id opens the entity, reads its
 * centre line or bound, and closes it again before returning. The area, inside-point and
 * self-crossing code share one route: outlineSegs gives a closed chain of segments, ringOf makes
 * it a ring, and the planar functions or facesOf do the geometry. Nothing is remembered between
 * calls. AdjustClose changes the entity itself, and DealWithSelfIntersect changes the polyline it
 * is handed.
 */
#include "kernel/area/GeLineOpr.h"

#include <algorithm>
#include <cmath>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/planar/SetOps.h"
#include "entities/AreaEnt.h"
#include "entities/BGOpr.h"
#include "entities/LineEnt.h"
#include "entities/OtherModuleEnts.h"
#include "geometry/AreaOpr.h"
#include "geometry/GeArea.h"
#include "kernel/area/detail/Faces.h"

using tarvel_planar::Pt;
using tarvel_planar::Ring;
using tarvel_planar::Seg;

namespace {

void addBorder(CArray<CGeBorder>& borders, const AcGePoint3d& a, const AcGePoint3d& b, double bulge,
               const AcDbObjectId& id) {
  CGeBorder border(a, b, bulge);
  // A null border is skipped here, so CreateBorder can answer fewer borders than the pieces it
  // tried to add.
  if (border.IsNull(0.0)) return;
  border.SetAttachObj(id);
  borders.Add(border);
}

void addPolyBorders(CArray<CGeBorder>& borders, const AcDbPolyline& pl, const AcDbObjectId& id) {
  // A list of its own keeps the id stamping to this polyline's borders, whatever the caller's list
  // already holds.
  CArray<CGeBorder> own;
  AreaOpr::GetBorderFrom(pl, own);
  for (INT_PTR i = 0; i < own.GetSize(); ++i) {
    own[i].SetAttachObj(id);
    borders.Add(own[i]);
  }
}

// The x where a segment meets the horizontal line at y (exact on arcs).
void crossingsAt(const Seg& s, double y, std::vector<double>& xs) {
  if (!s.isArc()) {
    double dy = s.b.y - s.a.y;
    // A horizontal segment adds no crossing of its own; the neighbours that end on it supply the x
    // values.
    if (dy == 0.0) return;
    double t = (y - s.a.y) / dy;
    // Both ends count, so a vertex on the scan line is reported by both segments meeting there.
    // GetPtOnArea skips the zero-width gap this makes. From (0,0) to (4,2) at y = 0.5, t is 0.25
    // and x is 1.
    if (t < 0.0 || t > 1.0) return;
    xs.push_back(s.a.x + t * (s.b.x - s.a.x));
    return;
  }
  Pt c = s.center();
  double r = s.radius(), dy = y - c.y;
  if (std::fabs(dy) > r) return;
  // The full circle is cut first: with centre (0,0), radius 5 and y = 3, dx is 4 and the
  // candidates are -4 and 4.
  double dx = std::sqrt(std::max(0.0, r * r - dy * dy));
  for (double x : {c.x - dx, c.x + dx}) {
    Pt p(x, y);
    // Candidates on the missing part of the circle are rejected by their distance to the arc. The
    // tolerance grows with the radius, 1e-6 at radius 1000, because rounding in x does too.
    if (s.distTo(p) <= 1e-9 * std::max(1.0, r)) xs.push_back(x);
  }
}

// Removes vertex `index` from the per-node arrays of a node record that held
// `nodes` values, so the values keep following their vertices.
void dropNode(OdBGData* rec, int nodes, int index) {
  auto* jd = DYNAMIC_DOWNCAST(OdBGLine_JD, rec);
  if (jd == nullptr) return;
  AcGeDoubleArray di, ding;
  jd->GetDiBGArr(di);
  jd->GetDingBGArr(ding);
  // An array whose length differs from the old node count does not hold one value per node, so
  // removing an index from it would shift the wrong values.
  if (di.length() == nodes) {
    di.removeAt(index);
    jd->SetDiBGArr(di);
  }
  if (ding.length() == nodes) {
    ding.removeAt(index);
    jd->SetDingBGArr(ding);
  }
}

// The polyline without its end vertex that repeats the first one, closed.
// False when there is no such vertex or too little would remain.
bool closedWithoutRepeat(const AcDbPolyline& pl, AcDbPolyline& out) {
  unsigned n = pl.numVerts();
  if (n < 3) return false;
  AcGePoint2d first, last;
  pl.getPointAt(0, first);
  pl.getPointAt(n - 1, last);
  if (first.distanceTo(last) > CGeLineOpr::kCloseTol) return false;
  // The output is overwritten before the last check, so callers may use it only when the answer is
  // true.
  out = pl;
  out.removeVertexAt(n - 1);
  bool hasArc = false;
  // Runs over the n - 1 vertices that remain. With A, B, C and a repeated A, the bulge at C that
  // shaped the last segment now shapes the closing one; the bulge of the dropped vertex is lost.
  for (unsigned i = 0; i + 1 < n; ++i) {
    double b = 0.0;
    out.getBulgeAt(i, b);
    if (std::fabs(b) > kAcDbBulgeTol) hasArc = true;
  }
  // Two vertices can enclose something only if an arc joins them; two straight segments would run
  // out and back over the same line.
  if (n - 1 < 3 && !hasArc) return false;
  out.setClosed(true);
  return true;
}

}  // namespace

CGeLineOpr* CGeLineOpr::Instance() {
  static CGeLineOpr instance;
  return &instance;
}

namespace {
// What an outline encloses: a loop that crosses itself counts each region it
// closes once, where the sum of signed loop areas would let loops run the
// other way cancel.
double enclosedArea(const AcDbPolyline& outline) {
  double z = 0.0;
  return tarvel_planar::area(tarvel_kernel::shapeOfOutline(outline, z));
}
}  // namespace

double CGeLineOpr::GetArea(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) return 0.0;
  if (const CKwAcAreaEnt* area = CKwAcAreaEnt::cast(ent)) {
    AcDbPolyline bound;
    double z = 0.0;
    // Only a bound that crosses itself bypasses the entity's own area. For the bow tie (0,0),
    // (2,2), (2,0), (0,2) the signed loops cancel to 0, while enclosedArea gives 1 + 1 = 2.
    const bool crossing =
        area->GetBound(bound) && !tarvel_planar::isSimple(tarvel_kernel::ringOf(tarvel_kernel::outlineSegs(bound, z)));
    double a = crossing ? enclosedArea(bound) : area->GetArea();
    ent->close();
    return a;
  }
  ent->close();
  AcDbPolyline outline;
  if (!KwFun::GetPoly(id, outline)) return 0.0;
  return enclosedArea(outline);
}

int CGeLineOpr::CreateBorder(const AcDbObjectId& id, CArray<CGeBorder>& borders) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) {
    // The other overload empties the list itself, but it is not reached when the open fails, so
    // old borders have to go here.
    borders.RemoveAll();
    return 0;
  }
  int n = CreateBorder(ent, borders);
  ent->close();
  return n;
}

// The order of the casts matters: an object can be both a CKwAcLineEnt and a CKwAcEntity, and the
// general test comes last so that such an object gives its centre line and not its bound. A type
// that matches nothing, or a centre line or bound that cannot be had, leaves the list empty and
// answers 0.
int CGeLineOpr::CreateBorder(const AcDbEntity* ent, CArray<CGeBorder>& borders) {
  borders.RemoveAll();
  if (ent == nullptr) return 0;
  const AcDbObjectId id = ent->objectId();
  if (const AcDbLine* line = AcDbLine::cast(ent)) {
    addBorder(borders, line->startPoint(), line->endPoint(), 0.0, id);
  } else if (const AcDbArc* arc = AcDbArc::cast(ent)) {
    AcGePoint3d s, e;
    arc->getStartPoint(s);
    arc->getEndPoint(e);
    // A bulge is the tangent of a quarter of the arc's angle: a half circle gives tan(45°) = 1, a
    // quarter circle about 0.414.
    double bulge = std::tan(arc->totalAngle() / 4.0);
    // Seen from above, an arc whose normal points down turns clockwise.
    if (arc->normal().z < 0.0) bulge = -bulge;
    addBorder(borders, s, e, bulge, id);
  } else if (const AcDbCircle* circle = AcDbCircle::cast(ent)) {
    AcGePoint3d c = circle->center();
    double r = circle->radius();
    // One bulge cannot describe a full turn, since the tangent grows without limit there, so the
    // circle is split at two opposite points. Centre (10,0) and radius 5 give (15,0) to (5,0) and
    // back.
    AcGePoint3d p0(c.x + r, c.y, c.z), p1(c.x - r, c.y, c.z);
    addBorder(borders, p0, p1, 1.0, id);
    addBorder(borders, p1, p0, 1.0, id);
  } else if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
    addPolyBorders(borders, *pl, id);
  } else if (const CKwAcLineEnt* le = CKwAcLineEnt::cast(ent)) {
    AcDbPolyline cent;
    if (le->GetPolyCent(cent)) addPolyBorders(borders, cent, id);
  } else if (const CKwAcOneLineEnt* one = CKwAcOneLineEnt::cast(ent)) {
    addBorder(borders, one->GetBeginPoint(), one->GetEndPoint(), one->GetBulge(), id);
  } else if (const CKwAcEntity* kw = CKwAcEntity::cast(ent)) {
    AcDbPolyline bound;
    if (kw->GetBound(bound)) addPolyBorders(borders, bound, id);
  }
  return static_cast<int>(borders.GetSize());
}

int CGeLineOpr::AdjustClose(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != Acad::eOk) return 0;
  int changed = 0;
  if (CKwAcLineEnt* le = CKwAcLineEnt::cast(ent)) {
    AcDbPolyline cent, closed;
    if (le->GetPolyCent(cent) && closedWithoutRepeat(cent, closed)) {
      auto* multi = CKwAcMultiLineEnt::cast(ent);
      // Read before SetPolyCent, because dropNode compares the array lengths with the count the
      // old path had.
      int nodesBefore = multi ? multi->NodeCount() : 0;
      // Only a path that was already closed has a value too many. Open A, B, C, A has four nodes,
      // and closed A, B, C has four with the return, so the arrays still fit. Closed A, B, C, A
      // has five, and index 5 - 2 = 3 is the repeat.
      bool wasClosed = cent.isClosed();
      if (le->SetPolyCent(closed)) {
        changed = 1;
        // A closed path that repeated its first vertex had a node for the
        // repeat and one for the return: the repeat's goes.
        if (multi && wasClosed) dropNode(multi->GetBGData(), nodesBefore, nodesBefore - 2);
        le->Invalidate();
      }
    }
  } else if (AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
    AcDbPolyline closed;
    // The check works on a copy; the entity's own vertex is then removed in place, and a refused
    // removal leaves the answer at 0.
    if (closedWithoutRepeat(*pl, closed)) {
      unsigned last = pl->numVerts() - 1;
      if (pl->removeVertexAt(last) == Acad::eOk) {
        pl->setClosed(true);
        changed = 1;
      }
    }
  }
  ent->close();
  return changed;
}

int CGeLineOpr::GetPtOnArea(const AcDbPolyline& outline, AcGePoint3d& pt) {
  double z = 0.0;
  std::vector<Seg> segs = tarvel_kernel::outlineSegs(outline, z);
  if (segs.size() < 2) return 0;
  Ring ring = tarvel_kernel::ringOf(segs);
  tarvel_planar::Box box = tarvel_planar::box(ring);
  // Written as a negated comparison so that an area that is not a number is refused along with
  // zero.
  if (box.empty() || !(std::fabs(tarvel_planar::signedArea(ring)) > 0.0)) return 0;
  // Scaled to the coordinates, since large ones carry coarser rounding: near 500000 the tolerance
  // is 5e-4.
  const double tol = 1e-9 * std::max({1.0, std::fabs(box.minX), std::fabs(box.maxX), std::fabs(box.minY),
                                      std::fabs(box.maxY)});
  // Scan lines across the height; of the midpoints between crossings that lie
  // inside, the one farthest from the boundary wins.
  static const double kFractions[] = {0.5, 0.25, 0.75, 0.375, 0.625, 0.125, 0.875, 0.0625, 0.9375};
  bool found = false;
  Pt best;
  double bestClearance = -1.0;
  for (double f : kFractions) {
    double y = box.minY + f * (box.maxY - box.minY);
    std::vector<double> xs;
    for (const Seg& s : segs) crossingsAt(s, y, xs);
    std::sort(xs.begin(), xs.end());
    // Tests the gap between neighbouring crossings instead of pairing them off, because a vertex
    // reported twice would upset an even-odd count.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      if (xs[i + 1] - xs[i] <= tol) continue;
      Pt m((xs[i] + xs[i + 1]) / 2.0, y);
      if (tarvel_planar::locate(ring, m, tol) != 1) continue;
      double clearance = tarvel_planar::boundaryDistance(ring, m);
      // The strict comparison keeps the earlier fraction on a tie, and the middle is tried first.
      // In a 10 by 4 rectangle, y = 2 gives (5,2) with clearance 2, which no other scan line
      // beats.
      if (clearance > bestClearance) {
        bestClearance = clearance;
        best = m;
        found = true;
      }
    }
  }
  if (!found) return 0;
  pt.set(best.x, best.y, z);
  return 1;
}

int CGeLineOpr::DealWithSelfIntersect(AcDbPolyline& poly) {
  double z = 0.0;
  std::vector<Seg> segs = tarvel_kernel::outlineSegs(poly, z);
  if (segs.size() < 2) return 0;
  Ring ring = tarvel_kernel::ringOf(segs);
  if (tarvel_planar::isSimple(ring)) return 1;
  tarvel_planar::Shape merged;
  // Uniting the faces merges neighbouring regions before the largest is chosen. The polyline has
  // not been touched yet, so a failure leaves it whole.
  if (!tarvel_kernel::facesOf(segs, true, merged) || merged.empty()) return 0;
  const tarvel_planar::Polygon* largest = &merged[0];
  for (const auto& p : merged)
    if (tarvel_planar::area(p) > tarvel_planar::area(*largest)) largest = &p;
  // The polyline keeps its identity and properties; only its vertices change.
  if (largest->outer.size() < 2 || poly.reset(false, 0) != Acad::eOk) return 0;
  // The vertices bring their bulges along, so arcs stay arcs; the two zeros are the start and end
  // widths.
  for (size_t i = 0; i < largest->outer.size(); ++i) {
    const tarvel_planar::Vertex& v = largest->outer[i];
    poly.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(v.x, v.y), v.bulge, 0.0, 0.0);
  }
  poly.setNormal(AcGeVector3d::kZAxis);
  poly.setElevation(z);
  poly.setClosed(true);
  return 1;
}

int CGeLineOpr::IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol, double distTol) {
  return a.IsParallelTo(b, angTol, distTol);
}

bool CGeLineOpr::IsRangeInsect(double lo1, double hi1, double lo2, double hi2, int flag, double tol) {
  if (lo1 > hi1) std::swap(lo1, hi1);
  if (lo2 > hi2) std::swap(lo2, hi2);
  // Negative when there is a gap. For 0 to 3 and 3 to 5 with tol 0.01 it is 0: flag 0 answers
  // false, any other flag true. If the second range starts at 3.005, it is -0.005 and still passes
  // the looser test.
  double overlap = std::min(hi1, hi2) - std::max(lo1, lo2);
  return flag == 0 ? overlap > tol : overlap >= -tol;
}
