#include "common/GeoOprator.h"

#include <cmath>
#include <memory>

#include "base/cls/ErrLog.h"
#include "entities/TVOC.h"
#include "geometry/AreaOpr.h"
#include "geometry/KwPoly.h"
#include "kernel/area/AreaOprFast.h"

namespace {

// Below this magnitude a bulge is a straight segment.
constexpr double kStraightBulge = 1e-8;
// Directions that differ from exactly opposite by less than this (length of
// the difference of the unit vectors) turn back on each other.
constexpr double kTurnBackTol = 0.3;
// The smallest distance worth offsetting; also the smallest divisor the chord
// intersection accepts.
constexpr double kMinOffset = 1e-4;
constexpr double kPivotGuard = 1e-4;
// Vertices closer than this are one vertex: the segment between them has no
// direction to move across.
constexpr double kRepeatTol = 1e-8;
// The end of one moved segment and the start of the next closer than this are
// one point: the segments run on into each other there (collinear lines in the
// same direction, an arc tangent to its neighbour, arcs of one circle).
constexpr double kJointTol = 1e-8;
// The reference vector of bulge angles.
const AcGeVector3d kBulgeRef(0.0, 0.0, 1.0);

const wchar_t* const kMovePolyFailed = L"CGeoOprator::MovePoly 发生异常！";
constexpr int kErrLogCode = 800;

// The side the last moved segment went to: 0 before the first one of an
// offset, -1 after a line or a clockwise arc, 1 after a counter-clockwise arc.
thread_local int g_lastSegmentSign = 0;

// The moved curves of one offset, deleted when it ends, however it ends.
struct CurveList {
  std::vector<AcGeCurve2d*> curves;
  CurveList() = default;
  CurveList(const CurveList&) = delete;
  CurveList& operator=(const CurveList&) = delete;
  ~CurveList() {
    for (AcGeCurve2d* c : curves) delete c;
  }
};

bool isArc(const AcGeCurve2d* c) { return c && c->type() == AcGe::kCircArc2d; }
bool isLine(const AcGeCurve2d* c) { return c && c->type() == AcGe::kLineSeg2d; }

AcGePoint2d startOf(const AcGeCurve2d* c) {
  AcGePoint2d p;
  c->hasStartPoint(p);
  return p;
}

AcGePoint2d endOf(const AcGeCurve2d* c) {
  AcGePoint2d p;
  c->hasEndPoint(p);
  return p;
}

bool finite(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

double bulgeOf(const AcDbPolyline& pl, unsigned int i) {
  double b = 0.0;
  pl.getBulgeAt(i, b);
  return b;
}

AcGePoint2d pointOf(const AcDbPolyline& pl, unsigned int i) {
  AcGePoint2d p;
  pl.getPointAt(i, p);
  return p;
}

// Of two candidate points, the one whose direction from `centre` makes the
// smaller angle with the direction to `v`; on equal angles the second.
AcGePoint2d nearerInDirection(const AcGePoint2d& centre, const AcGePoint2d& v, const AcGePoint2d& p1,
                              const AcGePoint2d& p2) {
  const AcGeVector2d toV = v - centre;
  const double a1 = (p1 - centre).angleTo(toV);
  const double a2 = (p2 - centre).angleTo(toV);
  return a1 < a2 ? p1 : p2;
}

// The source with every vertex that repeats the next one left out (the next
// one stays, with its bulge); for a closed source a last vertex that repeats
// the first goes too. Points, bulges, closed flag, normal and elevation.
void withoutRepeats(const AcDbPolyline& src, AcDbPolyline& work) {
  const unsigned int n = src.numVerts();
  const bool closed = src.closed();
  work.reset(false, 0);
  for (unsigned int i = 0; i < n; ++i) {
    const AcGePoint2d p = pointOf(src, i);
    const bool last = i + 1 == n;
    if (!last && p.distanceTo(pointOf(src, i + 1)) <= kRepeatTol) continue;
    if (last && closed && work.numVerts() > 0 && p.distanceTo(pointOf(work, 0)) <= kRepeatTol) continue;
    work.addVertexAt(work.numVerts(), p, bulgeOf(src, i));
  }
  work.setClosed(closed);
  work.setNormal(src.normal());
  work.setElevation(src.elevation());
}

bool allFinite(const AcDbPolyline& pl) {
  for (unsigned int i = 0; i < pl.numVerts(); ++i)
    if (!finite(pointOf(pl, i)) || !std::isfinite(bulgeOf(pl, i))) return false;
  return true;
}

}  // namespace

int CGeoOprator::OffsetPoly(const AcDbPolyline& src, double dist, AcDbPolyline& out) {
  if (src.numVerts() == 0 || !std::isfinite(dist)) return 0;
  if (std::fabs(dist) < kMinOffset) {
    if (!out.isWriteEnabled()) return 0;
    return TVOC::CopyPolyNotWidth(src, out);
  }
  AcDbPolyline work;
  TVOC::CopyPolyNotWidth(src, work);
  KwPoly::RemoveVertexNotNeed(work, 1);
  return MovePoly(work, dist, out);
}

int CGeoOprator::MovePoly(const AcDbPolyline& src, double dist, AcDbPolyline& out) {
  g_lastSegmentSign = 0;
  if (!std::isfinite(dist) || !allFinite(src) || !out.isWriteEnabled()) return 0;
  try {
    AcDbPolyline work;
    withoutRepeats(src, work);
    const unsigned int n = work.numVerts();
    if (n < 2) return 0;

    double working = dist;
    CurveList list;
    for (unsigned int k = 0; k + 1 < n; ++k) AddOffsetSegment(work, k, k + 1, working, list.curves);
    if (work.closed()) AddOffsetSegment(work, n - 1, 0, working, list.curves);

    AcDbPolyline result;
    JoinOffsetCurves(work, list.curves, result);
    if (result.numVerts() == 0 || !allFinite(result)) return 0;
    result.setNormal(work.normal());
    result.setElevation(work.elevation());
    TVOC::CopyPolyNotWidth(result, out);
    return 1;
  } catch (...) {
    CErrLog::Instance()->PrintErrorMsg(CString(kMovePolyFailed), kErrLogCode);
    return 0;
  }
}

int CGeoOprator::GetMaxAreaPoly(const AcDbPolyline& src, int smallest, AcDbPolyline& out) {
  CArray<CGeBorder> borders;
  AreaOpr::GetBorderFrom(src, borders);
  CArray<CGeArea> areas;
  const int ok = smallest ? CAreaOprFast::AnalyseAreas(borders, areas) : CAreaOprFast::AnalyseAreas_Large(borders, areas);
  if (!ok || areas.GetSize() == 0) return 0;

  AcDbPolyline best;
  double bestArea = 0.0;
  bool found = false;
  for (int i = 0; i < areas.GetSize(); ++i) {
    AcDbPolyline region;
    if (!areas[i].GetPoly(region)) continue;
    double area = 0.0;
    if (region.getArea(area) != Acad::eOk) continue;
    if (!found || area > bestArea) {
      TVOC::CopyPolyNotWidth(region, best);
      bestArea = area;
      found = true;
    }
  }
  if (!found || !out.isWriteEnabled()) return 0;
  out.reset(false, 0);
  TVOC::CopyPolyNotWidth(best, out);
  return 1;
}

void CGeoOprator::AddOffsetSegment(const AcDbPolyline& src, unsigned int from, unsigned int to, double& dist,
                                   std::vector<AcGeCurve2d*>& curves) {
  // Room first, so that the new curve always reaches the list that owns it.
  curves.reserve(curves.size() + 1);
  AcGeCurve2d* curve = nullptr;
  OffsetSegment(pointOf(src, from), pointOf(src, to), bulgeOf(src, from), dist, curve);
  curves.push_back(curve);
}

int CGeoOprator::OffsetSegment(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge, double& dist,
                               AcGeCurve2d*& curve) {
  if (std::fabs(bulge) < kStraightBulge) {
    if (g_lastSegmentSign == 1) dist = -dist;
    g_lastSegmentSign = -1;
    const AcGeVector2d n = (p2 - p1).normal().perpVector();
    curve = new AcGeLineSeg2d(p1 + n * dist, p2 + n * dist);
    return 1;
  }
  if (bulge > 0.0) {
    if (g_lastSegmentSign == -1) dist = -dist;
    g_lastSegmentSign = 1;
  } else {
    if (g_lastSegmentSign == 1) dist = -dist;
    g_lastSegmentSign = -1;
  }
  const AcGeCircArc2d source(p1, p2, bulge);
  const AcGePoint2d c = source.center();
  const AcGePoint2d q1 = p1 + (p1 - c).normal() * dist;
  const AcGePoint2d q2 = p2 + (p2 - c).normal() * dist;
  curve = new AcGeCircArc2d(q1, q2, bulge);
  return 1;
}

void CGeoOprator::JoinOffsetCurves(const AcDbPolyline& src, const std::vector<AcGeCurve2d*>& curves,
                                   AcDbPolyline& out) {
  out.reset(false, 0);
  out.setClosed(false);
  if (curves.empty()) return;
  const size_t count = curves.size();

  auto add = [&out](const AcGePoint2d& p) { out.addVertexAt(out.numVerts(), p); };
  // The arc `curve` (moved source segment `seg`) ends at p: the last vertex
  // gets the bulge of the arc from it to p.
  auto bendLastTo = [&](const AcGeCurve2d* curve, unsigned int seg, const AcGePoint2d& p) {
    if (!isArc(curve)) return;
    const unsigned int last = out.numVerts() - 1;
    const auto* arc = static_cast<const AcGeCircArc2d*>(curve);
    out.setBulgeAt(last, GetBulge(pointOf(out, last), p, arc->center(), bulgeOf(src, seg) < 0.0));
  };

  add(startOf(curves[0]));
  for (size_t i = 0; i + 1 < count; ++i) {
    const AcGePoint2d v = pointOf(src, static_cast<unsigned int>(i + 1));
    AcGePoint2d p;
    const bool met = IntersectCurves(curves[i], curves[i + 1], v, p) != 0;
    if (!met) p = endOf(curves[i]);
    bendLastTo(curves[i], static_cast<unsigned int>(i), p);
    add(p);
    if (!met) {
      add(v);
      add(startOf(curves[i + 1]));
    }
  }

  const AcGeCurve2d* lastCurve = curves[count - 1];
  const unsigned int lastSeg = static_cast<unsigned int>(count - 1);
  if (!src.closed()) {
    bendLastTo(lastCurve, lastSeg, endOf(lastCurve));
    add(endOf(lastCurve));
    return;
  }

  const AcGePoint2d v0 = pointOf(src, 0);
  AcGePoint2d p;
  const bool met = IntersectCurves(lastCurve, curves[0], v0, p) != 0;
  if (!met) p = endOf(lastCurve);
  bendLastTo(lastCurve, lastSeg, p);
  if (met) {
    out.setPointAt(0, p);
    if (isArc(curves[0]) && out.numVerts() > 1) {
      const auto* first = static_cast<const AcGeCircArc2d*>(curves[0]);
      out.setBulgeAt(0, GetBulge(p, pointOf(out, 1), first->center(), bulgeOf(src, 0) < 0.0));
    }
  } else {
    add(p);
    add(v0);
  }
  out.setClosed(true);
}

int CGeoOprator::IntersectCurves(const AcGeCurve2d* first, const AcGeCurve2d* second, const AcGePoint2d& v,
                                 AcGePoint2d& p) {
  if (!first || !second) return 0;
  // Segments that run on into each other meet where they touch. Testing this
  // first keeps tangent joints (an arc after a line it continues, two arcs of
  // one circle) from being missed by a crossing test that rounding can throw
  // either way, which would bridge them through the source vertex.
  const AcGePoint2d end = endOf(first);
  if (end.distanceTo(startOf(second)) <= kJointTol) {
    p = end;
    return 1;
  }
  if (isLine(first) && isLine(second))
    return IntersectLines(*static_cast<const AcGeLineSeg2d*>(first), *static_cast<const AcGeLineSeg2d*>(second), p);
  if (isLine(first) && isArc(second))
    return IntersectLineArc(*static_cast<const AcGeLineSeg2d*>(first), *static_cast<const AcGeCircArc2d*>(second), v,
                            p);
  if (isArc(first) && isLine(second))
    return IntersectLineArc(*static_cast<const AcGeLineSeg2d*>(second), *static_cast<const AcGeCircArc2d*>(first), v,
                            p);
  if (isArc(first) && isArc(second))
    return IntersectArcs(*static_cast<const AcGeCircArc2d*>(first), *static_cast<const AcGeCircArc2d*>(second), v, p);
  return 0;
}

int CGeoOprator::IntersectLines(const AcGeLineSeg2d& first, const AcGeLineSeg2d& second, AcGePoint2d& p) {
  const AcGeVector2d d1 = first.direction();
  const AcGeVector2d d2 = second.direction();
  if (d1.isEqualTo(d2)) {
    p = first.endPoint();
    return 1;
  }
  if (d1.isEqualTo(-d2, AcGeTol(kTurnBackTol, kTurnBackTol))) return 0;
  AcGeLine2d l1, l2;
  first.getLine(l1);
  second.getLine(l2);
  AcGePoint2d q;
  if (!l1.intersectWith(l2, q)) return 0;
  p = q;
  return 1;
}

int CGeoOprator::IntersectLineArc(const AcGeLineSeg2d& line, const AcGeCircArc2d& arc, const AcGePoint2d& v,
                                  AcGePoint2d& p) {
  AcGeLine2d carrier;
  line.getLine(carrier);
  const AcGeCircArc2d circle(arc.center(), arc.radius());
  int n = 0;
  AcGePoint2d p1, p2;
  if (!circle.intersectWith(carrier, n, p1, p2) || n <= 0) return 0;
  p = n == 1 ? p1 : nearerInDirection(arc.center(), v, p1, p2);
  return 1;
}

int CGeoOprator::IntersectArcs(const AcGeCircArc2d& first, const AcGeCircArc2d& second, const AcGePoint2d& v,
                               AcGePoint2d& p) {
  auto pick = [&](int n, const AcGePoint2d& p1, const AcGePoint2d& p2) {
    p = n == 1 ? p1 : nearerInDirection(second.center(), v, p1, p2);
    return 1;
  };
  int n = 0;
  AcGePoint2d p1, p2;
  if (first.intersectWith(second, n, p1, p2) && n > 0) return pick(n, p1, p2);
  const AcGeCircArc2d c1(first.center(), first.radius());
  const AcGeCircArc2d c2(second.center(), second.radius());
  if (c1.intersectWith(c2, n, p1, p2) && n > 0) return pick(n, p1, p2);
  return 0;
}

double CGeoOprator::GetBulge(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& centre,
                             int clockwise) {
  const AcGeVector2d a2 = start - centre;
  const AcGeVector2d b2 = end - centre;
  // An arc from a point to itself has no sweep either way (and a point at the
  // centre none at all); the angle formula would make a full circle of it.
  if (start.isEqualTo(end) || a2.isZeroLength() || b2.isZeroLength()) return 0.0;
  double angle = AcGeVector3d(a2.x, a2.y, 0.0).angleTo(AcGeVector3d(b2.x, b2.y, 0.0), kBulgeRef);
  if (clockwise) angle = -(AcGe::kTwoPi - angle);
  return std::tan(angle / 4.0);
}

int CGeoOprator::IntersectChords(const AcGeCurve2d* first, const AcGeCurve2d* second, AcGePoint2d& p) {
  if (!first || !second) return 0;
  AcGePoint2d a, b, c, d;
  if (!first->hasStartPoint(a) || !first->hasEndPoint(b) || !second->hasStartPoint(c) || !second->hasEndPoint(d))
    return 0;
  const double dx1 = b.x - a.x, dy1 = b.y - a.y;
  const double dx2 = d.x - c.x, dy2 = d.y - c.y;
  auto usable = [](double divisor) { return std::fabs(divisor) > kPivotGuard; };

  // Both chords as y(x).
  if (usable(dx1) && usable(dx2)) {
    const double k1 = dy1 / dx1, k2 = dy2 / dx2;
    if (usable(k1 - k2)) {
      const double x = (c.y - a.y + k1 * a.x - k2 * c.x) / (k1 - k2);
      p.set(x, a.y + k1 * (x - a.x));
      return 1;
    }
  }
  // Both as x(y).
  if (usable(dy1) && usable(dy2)) {
    const double m1 = dx1 / dy1, m2 = dx2 / dy2;
    if (usable(m1 - m2)) {
      const double y = (c.x - a.x + m1 * a.y - m2 * c.y) / (m1 - m2);
      p.set(a.x + m1 * (y - a.y), y);
      return 1;
    }
  }
  // The first as y(x), the second as x(y).
  if (usable(dx1) && usable(dy2)) {
    const double k1 = dy1 / dx1, m2 = dx2 / dy2;
    if (usable(1.0 - m2 * k1)) {
      const double x = (c.x + m2 * (a.y - k1 * a.x - c.y)) / (1.0 - m2 * k1);
      p.set(x, a.y + k1 * (x - a.x));
      return 1;
    }
  }
  // The first as x(y), the second as y(x).
  if (usable(dy1) && usable(dx2)) {
    const double m1 = dx1 / dy1, k2 = dy2 / dx2;
    if (usable(1.0 - k2 * m1)) {
      const double y = (c.y + k2 * (a.x - m1 * a.y - c.x)) / (1.0 - k2 * m1);
      p.set(a.x + m1 * (y - a.y), y);
      return 1;
    }
  }
  return 0;
}
