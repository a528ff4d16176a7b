/*
 * Answers projection, intersection, overlap and parallelism questions for infinite lines and
 * segments in 2D and 3D. The member functions pack base point, direction and bounded flag into a
 * small value through view() and hand it to templates, so a change in a template reaches both
 * dimensions. Intersection and overlap share the collinearity test and the common range along the
 * first entity. The stored direction keeps its length, because a segment's end is base plus
 * direction and its parameter runs from 0 to 1.
 */
#include "arx/ge/AcGeLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arx/ge/AcGePlane.h"

const AcGeLine2d AcGeLine2d::kXAxis(AcGePoint2d(0.0, 0.0), AcGeVector2d(1.0, 0.0));
const AcGeLine2d AcGeLine2d::kYAxis(AcGePoint2d(0.0, 0.0), AcGeVector2d(0.0, 1.0));
const AcGeLine3d AcGeLine3d::kXAxis(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(1.0, 0.0, 0.0));
const AcGeLine3d AcGeLine3d::kYAxis(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(0.0, 1.0, 0.0));
const AcGeLine3d AcGeLine3d::kZAxis(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d(0.0, 0.0, 1.0));

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();

// The arithmetic of linear entities, shared by 2D and 3D: a base point, a
// direction (end - start for a segment) and whether the parameter is limited to [0, 1].
template <class P, class V>
struct Linear {
  P base;
  V dir;
  bool bounded;

  P at(double t) const { return base + dir * t; }
  double paramOf(const P& p) const {
    // Projects p on the direction and divides by the squared length, which gives a parameter
    // rather than a distance. With base (0,0) and dir (4,0), the point (1,3) gives 4/16 = 0.25;
    // the point (6,0) gives 1.5, which a segment clamps to 1.
    const double l2 = dir.lengthSqrd();
    // A zero direction has just one point, so parameter 0 stands for it and the division is
    // avoided.
    if (l2 == 0.0) return 0.0;
    double t = (p - base).dotProduct(dir) / l2;
    if (bounded) t = std::clamp(t, 0.0, 1.0);
    return t;
  }
  P closest(const P& p) const { return at(paramOf(p)); }
  bool isOn(const P& p, double eq) const { return closest(p).distanceTo(p) <= eq; }
  // Distance to the infinite line through the entity. It ignores the bounded flag, so a point
  // beyond a segment's end but in line with it has distance 0.
  double carrierDistance(const P& p) const {
    const double l2 = dir.lengthSqrd();
    if (l2 == 0.0) return base.distanceTo(p);
    return at((p - base).dotProduct(dir) / l2).distanceTo(p);
  }
  bool isPoint(double eq) const { return dir.length() <= eq; }
};

template <class P, class V>
bool colinear(const Linear<P, V>& a, const Linear<P, V>& b, const AcGeTol& tol) {
  if (!a.dir.isParallelTo(b.dir, tol)) return false;
  const double eq = tol.equalPoint();
  // Parallel directions still allow an offset, so b's base must lie on a's carrier. For a segment
  // the far end is tested as well, since a small angle within tolerance can drift beyond the point
  // tolerance over a long segment.
  if (a.carrierDistance(b.base) > eq) return false;
  return !b.bounded || a.carrierDistance(b.at(1.0)) <= eq;
}

// The common stretch of two collinear entities as positions along a's unit
// direction from a's base (infinite for unbounded sides).
template <class P, class V>
void commonRange(const Linear<P, V>& a, const Linear<P, V>& b, double& lo, double& hi) {
  // Positions are measured in drawing length, not in a's parameter, so callers must rule out a
  // zero direction first.
  const V u = a.dir.normal();
  double alo = -kInf, ahi = kInf, blo = -kInf, bhi = kInf;
  if (a.bounded) {
    alo = 0.0;
    ahi = a.dir.length();
  }
  if (b.bounded) {
    blo = (b.base - a.base).dotProduct(u);
    bhi = (b.at(1.0) - a.base).dotProduct(u);
    // b may run against a. With a from (0,0) to (4,0) and b from (6,0) to (3,0), the projections 6
    // and 3 are swapped, and the common range becomes 3 to 4.
    if (bhi < blo) std::swap(blo, bhi);
  }
  // Disjoint entities come out with hi below lo; callers read the gap from hi - lo.
  lo = std::max(alo, blo);
  hi = std::min(ahi, bhi);
}

template <class P, class V>
bool intersect(const Linear<P, V>& a, const Linear<P, V>& b, P& out, const AcGeTol& tol, bool checkSkew) {
  const double eq = tol.equalPoint();
  // An entity shorter than the tolerance is a point.
  if (a.bounded && a.isPoint(eq)) {
    // A point-like entity has no dependable direction, so it is tested by its base alone before
    // any parallel check.
    if (!b.isOn(a.base, eq)) return false;
    out = a.base;
    return true;
  }
  if (b.bounded && b.isPoint(eq)) {
    if (!a.isOn(b.base, eq)) return false;
    out = b.base;
    return true;
  }
  if (a.dir.lengthSqrd() == 0.0 || b.dir.lengthSqrd() == 0.0) return false;

  if (a.dir.isParallelTo(b.dir, tol)) {
    if (!colinear(a, b, tol)) return false;
    double lo = 0.0, hi = 0.0;
    commonRange(a, b, lo, hi);
    // Only a single shared point is an intersection; a shared stretch is an overlap.
    if (!std::isfinite(lo) || !std::isfinite(hi) || std::fabs(hi - lo) > eq) return false;
    out = a.base + a.dir.normal() * lo;
    return true;
  }

  // Solves for the parameters t on a and s on b where the two carriers come closest. With a at
  // (0,0) along (2,0) and b at (1,-1) along (0,4), den is 64, t is 32/64 = 0.5 and s is 16/64 =
  // 0.25, both meaning (1,0). Parallel directions would make den zero, which is why they are
  // handled above.
  const V w0 = a.base - b.base;
  const double A = a.dir.dotProduct(a.dir), B = a.dir.dotProduct(b.dir), C = b.dir.dotProduct(b.dir);
  const double D = a.dir.dotProduct(w0), E = b.dir.dotProduct(w0);
  const double den = A * C - B * B;
  const double t = (B * E - C * D) / den;
  const double s = (A * E - B * D) / den;
  const bool tIn = !a.bounded || (t >= 0.0 && t <= 1.0);
  const bool sIn = !b.bounded || (s >= 0.0 && s <= 1.0);
  if (tIn && sIn) {
    const P pa = a.at(t);
    // In the plane, non-parallel carriers cross, so both parameters give the same point. In space
    // they can pass each other, and the gap between the closest points decides.
    if (checkSkew) {
      const P pb = b.at(s);
      // Rounding grows with the size of the coordinates.
      double scale = 0.0;
      // The coordinate count is taken from the size of P, which therefore has to consist of plain
      // doubles. For coordinates near 1e6 the added allowance is about 1.8e-9.
      for (unsigned int i = 0; i < sizeof(P) / sizeof(double); ++i) scale = std::max(scale, std::fabs(pa[i]));
      if (pa.distanceTo(pb) > eq + 8.0 * std::numeric_limits<double>::epsilon() * scale) return false;
    }
    out = pa;
    return true;
  }
  // Outside the parameter range the entities come closest at an end point.
  if (a.bounded) {
    // A crossing slightly past an end, such as t = 1.0000001, still counts when that end lies
    // within tolerance of the other entity. The answer is then the end point itself, and a's ends
    // are tried before b's.
    for (const P& e : {a.base, a.at(1.0)}) {
      if (b.isOn(e, eq)) {
        out = e;
        return true;
      }
    }
  }
  if (b.bounded) {
    for (const P& e : {b.base, b.at(1.0)}) {
      if (a.isOn(e, eq)) {
        out = e;
        return true;
      }
    }
  }
  return false;
}

template <class P, class V>
double lengthBetween(const Linear<P, V>& a, double from, double to) {
  // Parameters are not clamped, so a range reaching outside 0 to 1 on a segment measures its
  // extension too.
  return std::fabs(to - from) * a.dir.length();
}

// The shared stretch of a and b as a new Line (both unbounded) or Seg.
template <class Line, class Seg, class P, class V, class Ent>
bool overlapOf(const Linear<P, V>& a, const Linear<P, V>& b, Ent*& overlapped, const AcGeTol& tol) {
  // Cleared first, so each false return leaves the caller with null.
  overlapped = nullptr;
  if (a.dir.lengthSqrd() == 0.0 || b.dir.lengthSqrd() == 0.0 || !colinear(a, b, tol)) return false;
  double lo = 0.0, hi = 0.0;
  commonRange(a, b, lo, hi);
  // The negated comparison also rejects disjoint ranges, where hi - lo is negative, and stretches
  // no longer than the point tolerance.
  if (!(hi - lo > tol.equalPoint())) return false;
  // One bounded entity is enough to make both limits finite, so infinite limits mean two unbounded
  // lines, and the result repeats a's base and direction.
  if (!std::isfinite(lo) || !std::isfinite(hi)) {
    overlapped = new Line(a.base, a.dir);
    return true;
  }
  const V u = a.dir.normal();
  // The new segment runs in a's direction, whichever way b points.
  overlapped = new Seg(a.base + u * lo, a.base + u * hi);
  return true;
}

// Moves base and end through m; the direction follows as their difference.
template <class P, class V, class M>
void transformLinear(P& base, V& dir, const M& m) {
  // The end must be computed before base moves. Subtracting the two moved points cancels the
  // translation and keeps any scaling in the direction, so parameter 1 still lands on the moved
  // end.
  const P end = base + dir;
  base.transformBy(m);
  dir = P(end).transformBy(m) - base;
}

template <class P, class V>
void reverseLinear(P& base, V& dir, bool bounded) {
  // Must come before the negation. A segment from 1 to 5 has base 1 and dir 4 and becomes base 5
  // and dir -4, so parameter t turns into 1 - t. A line keeps its base, and t turns into -t.
  if (bounded) base += dir;
  dir = -dir;
}

// A segment's end point; an unbounded line has none.
template <class P>
bool boundedPoint(bool bounded, const P& point, P& p) {
  // p is left untouched when there is no end to report.
  if (!bounded) return false;
  p = point;
  return true;
}

void linearInterval(bool bounded, AcGeInterval& interval) {
  if (bounded)
    interval.set(0.0, 1.0);
  else
    interval.set();
}
}  // namespace

// ------------------------------------------------------------- AcGeLinearEnt2d

namespace {
// The two overloads let the argument types select the template instance. The view holds copies, so
// later changes to the entity do not reach it.
Linear<AcGePoint2d, AcGeVector2d> view(const AcGePoint2d& b, const AcGeVector2d& d, bool bounded) {
  return {b, d, bounded};
}
Linear<AcGePoint3d, AcGeVector3d> view(const AcGePoint3d& b, const AcGeVector3d& d, bool bounded) {
  return {b, d, bounded};
}
}  // namespace

AcGeVector2d AcGeLinearEnt2d::direction() const { return dir_.normal(); }

void AcGeLinearEnt2d::getLine(AcGeLine2d& line) const { line.set(base_, dir_); }

void AcGeLinearEnt2d::getPerpLine(const AcGePoint2d& p, AcGeLine2d& perpLine) const {
  perpLine.set(p, dir_.perpVector());
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& intPnt, const AcGeTol& tol) const {
  // No skew check is needed in the plane; the 3D version passes true.
  return intersect(view(base_, dir_, bounded_), view(other.base_, other.dir_, other.bounded_), intPnt, tol, false);
}

bool AcGeLinearEnt2d::overlap(const AcGeLinearEnt2d& other, AcGeLinearEnt2d*& overlapped, const AcGeTol& tol) const {
  // The line and segment types are named explicitly because they cannot be deduced from the
  // arguments; they fix what gets allocated.
  return overlapOf<AcGeLine2d, AcGeLineSeg2d>(view(base_, dir_, bounded_),
                                               view(other.base_, other.dir_, other.bounded_), overlapped, tol);
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return dir_.isParallelTo(other.dir_, tol);
}

bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return dir_.isPerpendicularTo(other.dir_, tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  // This entity enters as its infinite carrier, while other keeps its flag so that both ends of a
  // segment are tested.
  return colinear(view(base_, dir_, false), view(other.base_, other.dir_, other.bounded_), tol);
}

AcGeLinearEnt2d& AcGeLinearEnt2d::transformBy(const AcGeMatrix2d& m) {
  transformLinear(base_, dir_, m);
  return *this;
}

bool AcGeLinearEnt2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  return view(base_, dir_, bounded_).isOn(p, tol.equalPoint());
}

void AcGeLinearEnt2d::getInterval(AcGeInterval& interval) const { linearInterval(bounded_, interval); }

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& p, const AcGeTol& tol) const {
  return view(base_, dir_, bounded_).paramOf(p);
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return view(base_, dir_, bounded_).closest(p);
}

double AcGeLinearEnt2d::length(double fromParam, double toParam, double tol) const {
  return lengthBetween(view(base_, dir_, bounded_), fromParam, toParam);
}

bool AcGeLinearEnt2d::hasStartPoint(AcGePoint2d& p) const { return boundedPoint(bounded_, base_, p); }

bool AcGeLinearEnt2d::hasEndPoint(AcGePoint2d& p) const { return boundedPoint(bounded_, AcGePoint2d(base_ + dir_), p); }

AcGeLinearEnt2d& AcGeLinearEnt2d::reverseParam() {
  reverseLinear(base_, dir_, bounded_);
  return *this;
}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& point, const AcGeVector2d& dir) {
  base_ = point;
  dir_ = dir;
  return *this;
}

// Parameter 0 falls on p1 and parameter 1 on p2, since the difference is stored unscaled.
AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) { return set(start, end - start); }

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGeVector2d& v) {
  base_ = start;
  dir_ = v;
  return *this;
}

// The direction is the segment's own turned by a right angle, so the bisector's parameter advances
// in steps of the segment's length.
void AcGeLineSeg2d::getBisector(AcGeLine2d& line) const { line.set(midPoint(), dir_.perpVector()); }

// ------------------------------------------------------------- AcGeLinearEnt3d

AcGeVector3d AcGeLinearEnt3d::direction() const { return dir_.normal(); }

void AcGeLinearEnt3d::getLine(AcGeLine3d& line) const { line.set(base_, dir_); }

// The line's direction serves as the plane's normal.
void AcGeLinearEnt3d::getPerpPlane(const AcGePoint3d& p, AcGePlane& plane) const { plane.set(p, dir_); }

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& intPnt, const AcGeTol& tol) const {
  return intersect(view(base_, dir_, bounded_), view(other.base_, other.dir_, other.bounded_), intPnt, tol, true);
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlane& plane, AcGePoint3d& intPnt, const AcGeTol& tol) const {
  return plane.intersectWith(*this, intPnt, tol);
}

bool AcGeLinearEnt3d::overlap(const AcGeLinearEnt3d& other, AcGeLinearEnt3d*& overlapped, const AcGeTol& tol) const {
  return overlapOf<AcGeLine3d, AcGeLineSeg3d>(view(base_, dir_, bounded_),
                                               view(other.base_, other.dir_, other.bounded_), overlapped, tol);
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return dir_.isParallelTo(other.dir_, tol);
}

bool AcGeLinearEnt3d::isParallelTo(const AcGePlane& plane, const AcGeTol& tol) const {
  // A line is parallel to a plane when its direction is at right angles to the plane's normal.
  return dir_.isPerpendicularTo(plane.normal(), tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return dir_.isPerpendicularTo(other.dir_, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return colinear(view(base_, dir_, false), view(other.base_, other.dir_, other.bounded_), tol);
}

bool AcGeLinearEnt3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return view(base_, dir_, bounded_).isOn(p, tol.equalPoint());
}

bool AcGeLinearEnt3d::isOn(const AcGePlane& plane, const AcGeTol& tol) const {
  // The parallel test has an angular tolerance, so a segment's far end is checked against the
  // plane too; a long one could pass by angle and still leave the plane there.
  return isParallelTo(plane, tol) && plane.isOn(base_, tol) && (!bounded_ || plane.isOn(base_ + dir_, tol));
}

AcGeLinearEnt3d& AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& m) {
  transformLinear(base_, dir_, m);
  return *this;
}

void AcGeLinearEnt3d::getInterval(AcGeInterval& interval) const { linearInterval(bounded_, interval); }

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& p, const AcGeTol& tol) const {
  return view(base_, dir_, bounded_).paramOf(p);
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return view(base_, dir_, bounded_).closest(p);
}

double AcGeLinearEnt3d::length(double fromParam, double toParam, double tol) const {
  return lengthBetween(view(base_, dir_, bounded_), fromParam, toParam);
}

bool AcGeLinearEnt3d::hasStartPoint(AcGePoint3d& p) const { return boundedPoint(bounded_, base_, p); }

bool AcGeLinearEnt3d::hasEndPoint(AcGePoint3d& p) const { return boundedPoint(bounded_, AcGePoint3d(base_ + dir_), p); }

AcGeLinearEnt3d& AcGeLinearEnt3d::reverseParam() {
  reverseLinear(base_, dir_, bounded_);
  return *this;
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& point, const AcGeVector3d& dir) {
  base_ = point;
  dir_ = dir;
  return *this;
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) { return set(start, end - start); }

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGeVector3d& v) {
  base_ = start;
  dir_ = v;
  return *this;
}

// The plane stands on the midpoint with the segment's direction as normal.
void AcGeLineSeg3d::getBisector(AcGePlane& plane) const { plane.set(midPoint(), dir_); }
