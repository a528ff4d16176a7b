/*
 * Builds, evaluates, transforms and intersects circular arcs held as a centre, a radius, a unit
 * reference vector and two angles. The setters turn each input form into that one shape; evalPoint
 * and paramOf convert between angles and points, closestPointTo chains the two and isOn builds on
 * it. Intersections run in two stages: the helpers find up to two candidates on full circles and
 * infinite lines, then keepCommon drops those off the actual curves. The 2D arc keeps its turning
 * sense in a flag, while the 3D arc expresses it through its normal.
 */
#include "arx/ge/AcGeCircArc.h"

#include <algorithm>
#include <cmath>

namespace {
// Brings an angle into [0, 2π). fmod keeps the sign of its input, hence the added turn for
// negatives.
double normalizeAngle(double a) {
  a = std::fmod(a, AcGe::kTwoPi);
  if (a < 0.0) a += AcGe::kTwoPi;
  // A tiny negative such as -1e-20 plus 2π rounds to 2π itself, which the half-open range
  // excludes.
  if (a >= AcGe::kTwoPi) a = 0.0;
  return a;
}

// The span from start to end, brought into [0, 2π]; an end below the start
// wraps around once.
double spanOf(double start, double end) {
  // Equal angles give a zero span, not a full circle; a difference above 2π is cut to one turn.
  double span = end - start;
  if (span > AcGe::kTwoPi) return AcGe::kTwoPi;
  if (span < 0.0) span = normalizeAngle(span);
  return span;
}

bool spanContains(double start, double end, double t, double slack) {
  const double span = end - start;
  if (span >= AcGe::kTwoPi - slack) return true;
  // d runs forward from the start, so an angle just before the start shows up as nearly 2π; the
  // second test below accepts it within the slack.
  const double d = normalizeAngle(t - start);
  return d <= span + slack || d >= AcGe::kTwoPi - slack;
}

// Up to two points where the infinite line (base, unit dir) meets the circle
// (centre, r); the line must lie in the circle's plane. A tangent gives one.
template <class P, class V>
int lineCircle(const P& center, double r, const P& base, const V& dir, double eq, P (&out)[2]) {
  // The dot product is a distance along the line only because dir has unit length.
  const P foot = base + dir * (center - base).dotProduct(dir);
  const double h = foot.distanceTo(center);
  if (h > r + eq) return 0;
  if (std::fabs(h - r) <= eq) {
    out[0] = foot;
    return 1;
  }
  // Half the chord, by Pythagoras: r = 5 and h = 3 give 4. The two points come out in the order of
  // dir.
  const double off = std::sqrt(std::max(0.0, r * r - h * h));
  out[0] = foot - dir * off;
  out[1] = foot + dir * off;
  return 2;
}

// Up to two points where two coplanar circles meet; -1 for the same circle.
// perp turns an in-plane unit vector by π/2.
template <class P, class V, class Perp>
int circleCircle(const P& c1, double r1, const P& c2, double r2, double eq, Perp perp, P (&out)[2]) {
  const V between = c2 - c1;
  const double d = between.length();
  // Concentric circles have no usable direction between centres, and dividing by d would fail, so
  // they are settled here.
  if (d <= eq) return std::fabs(r1 - r2) <= eq ? -1 : 0;
  if (d > r1 + r2 + eq || d < std::fabs(r1 - r2) - eq) return 0;
  const V e = between / d;
  // Signed distance from c1 to the common chord: radii 5 and 5 with d = 6 give a = 3 and h = 4.
  // For a small circle touching a larger one from inside it is negative: r1 = 1, r2 = 3, d = 2
  // give -1, away from c2.
  const double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  if (std::fabs(d - (r1 + r2)) <= eq || std::fabs(d - std::fabs(r1 - r2)) <= eq) {
    out[0] = c1 + e * a;
    return 1;
  }
  const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
  const V ep = perp(e);
  out[0] = c1 + e * a - ep * h;
  out[1] = c1 + e * a + ep * h;
  return 2;
}

// Keeps the candidates that lie on both curves within the tolerance: each is
// snapped to the first curve, and the snapped point must lie on the second.
// Candidates that come out equal are kept once.
template <class P, class A, class B>
int keepCommon(const A& first, const B& second, const P* cand, int n, const AcGeTol& tol, P& p1, P& p2) {
  int count = 0;
  P found[2];
  for (int i = 0; i < n; ++i) {
    // An arc's closestPointTo stays within its span, so a candidate beyond an end moves to that
    // end and survives only if the end lies on the second curve.
    const P q1 = first.closestPointTo(cand[i], tol);
    const P q2 = second.closestPointTo(q1, tol);
    if (q1.distanceTo(q2) > tol.equalPoint()) continue;
    bool dup = false;
    // Two candidates can snap to the same end point. With n at most 2, found cannot overflow.
    for (int k = 0; k < count; ++k) dup = dup || found[k].isEqualTo(q1, tol);
    if (!dup) found[count++] = q1;
  }
  // Outputs without a matching point are left untouched, so callers must read p1 and p2 by the
  // count.
  if (count > 0) p1 = found[0];
  if (count > 1) p2 = found[1];
  return count;
}

// The first two of three points an arc is to pass through that coincide, as an error.
template <class P>
bool threeDistinct(const P& a, const P& b, const P& c, const AcGeTol& tol, AcGeError& error) {
  // The pairs are tested in a fixed order and the first match is reported; error is not written
  // when all three differ.
  if (a.isEqualTo(b, tol)) {
    error = AcGe::kEqualArg1Arg2;
    return false;
  }
  if (a.isEqualTo(c, tol)) {
    error = AcGe::kEqualArg1Arg3;
    return false;
  }
  if (b.isEqualTo(c, tol)) {
    error = AcGe::kEqualArg2Arg3;
    return false;
  }
  return true;
}

// The parameter of a point at `angle` on an arc's circle: inside the span the
// angle itself, outside it the nearer end.
template <class Arc, class P>
double paramWithin(const Arc& arc, double start, double end, double angle, const P& p) {
  // Measuring from the start handles spans that pass 2π: with start 3π/2, end 5π/2 and angle 0, d
  // is π/2 and the result 2π.
  const double d = normalizeAngle(angle - start);
  if (d <= end - start) return start + d;
  // On a tie the start wins.
  return p.distanceTo(arc.startPoint()) <= p.distanceTo(arc.endPoint()) ? start : end;
}

bool closedSpan(double radius, double start, double end, const AcGeTol& tol) {
  // The small slack absorbs rounding, since the end angle is stored as start plus span and
  // subtracting may not give back exactly 2π.
  return radius > tol.equalPoint() && end - start >= AcGe::kTwoPi - 1e-12;
}
}  // namespace

// --------------------------------------------------------------- AcGeCircArc2d

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius) { set(center, radius); }

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                             const AcGeVector2d& refVec, bool isClockWise) {
  set(center, radius, startAngle, endAngle, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint) {
  AcGeError error = AcGe::kOk;
  set(startPoint, point, endPoint, error);
  // The failed set() has left the arc as it was, so it is rebuilt with radius 0 and zero span:
  // every parameter then evaluates to startPoint.
  if (error != AcGe::kOk) {
    *this = AcGeCircArc2d();
    center_ = startPoint;
    endAng_ = 0.0;
  }
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                             bool bulgeFlag) {
  set(startPoint, endPoint, bulge, bulgeFlag);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius) {
  return set(center, radius, 0.0, AcGe::kTwoPi, AcGeVector2d::kXAxis, false);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                                  const AcGeVector2d& refVec, bool isClockWise) {
  center_ = center;
  radius_ = radius;
  clockWise_ = isClockWise;
  setRefVec(refVec);
  return setAngles(startAngle, endAngle);
}

// Drops the error: after a failure the caller just keeps the old arc.
AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& point,
                                  const AcGePoint2d& endPoint) {
  AcGeError error = AcGe::kOk;
  return set(startPoint, point, endPoint, error);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                                  AcGeError& error) {
  const AcGeTol& tol = AcGeContext::gTol;
  if (!threeDistinct(a, b, c, tol, error)) return *this;
  const AcGeVector2d ab = b - a, ac = c - a;
  const double cross = ab.crossProduct(ac);
  // The cross product is the product of both lengths and the sine of the angle, so this compares
  // the sine with the tolerance whatever the scale. It also keeps the division by cross below away
  // from zero.
  if (std::fabs(cross) <= tol.equalVector() * ab.length() * ac.length()) {
    error = AcGe::kLinearlyDependentArg1Arg2Arg3;
    return *this;
  }
  // Circumcentre, relative to a.
  const double ab2 = ab.lengthSqrd(), ac2 = ac.lengthSqrd();
  // For (1,0), (0,1), (-1,0): cross is 2 and the squared lengths are 2 and 4, so off is (-1,0),
  // the centre (0,0) and the radius 1.
  const AcGeVector2d off((ac.y * ab2 - ab.y * ac2) / (2.0 * cross), (ab.x * ac2 - ac.x * ab2) / (2.0 * cross));
  error = AcGe::kOk;
  center_ = a + off;
  radius_ = off.length();
  // The sign of cross tells which way a, b, c turn. The sense and the reference vector must be set
  // before angleOf is called, because it reads both.
  clockWise_ = cross < 0.0;
  refVec_ = (a - center_).normal();
  startAng_ = 0.0;
  endAng_ = angleOf(c - center_);
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                                  bool bulgeFlag) {
  const AcGeVector2d chord = endPoint - startPoint;
  const double len = chord.length();
  // Brings both forms to the tangent of a quarter of the included angle: a height of 1 over a
  // chord of 2 gives 1, a half circle.
  const double b = bulgeFlag ? bulge : (len > 0.0 ? 2.0 * bulge / len : 0.0);
  if (len <= AcGeContext::gTol.equalPoint() || b == 0.0 || !std::isfinite(b)) {
    center_ = startPoint;
    radius_ = 0.0;
    refVec_ = AcGeVector2d::kXAxis;
    clockWise_ = false;
    startAng_ = endAng_ = 0.0;
    return *this;
  }
  const AcGePoint2d mid = startPoint + chord * 0.5;
  // The factor carries the sign: the centre lies on the midpoint for b = 1 and changes side of the
  // chord beyond it. With a chord of 2 and b = 0.5 the offset is 0.75 and the radius 1.25.
  center_ = mid + chord.perpVector() * ((1.0 - b * b) / (4.0 * b));
  radius_ = len * (1.0 + b * b) / (4.0 * std::fabs(b));
  clockWise_ = b < 0.0;
  refVec_ = (startPoint - center_).normal();
  startAng_ = 0.0;
  endAng_ = 4.0 * std::atan(std::fabs(b));
  return *this;
}

// Keeps the end between the start and one turn beyond it, without reducing the start: (5, 1) is
// stored as 5 and about 7.28.
AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAngle, double endAngle) {
  startAng_ = startAngle;
  endAng_ = startAngle + spanOf(startAngle, endAngle);
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setRefVec(const AcGeVector2d& refVec) {
  const AcGeVector2d u = refVec.normal();
  // The frame formulas need a unit vector, so a zero one is replaced by the X axis.
  refVec_ = u.lengthSqrd() == 0.0 ? AcGeVector2d::kXAxis : u;
  return *this;
}

// Swaps the two ends and keeps the sense: 0 to π/2 becomes π/2 to 2π. A full circle becomes a zero
// span.
AcGeCircArc2d& AcGeCircArc2d::setToComplement() {
  const double start = startAng_;
  startAng_ = endAng_;
  endAng_ = start + AcGe::kTwoPi;
  return *this;
}

// A half circle gives tan(π/4) = 1. Near a full circle the value grows huge, and a full circle
// cannot be rebuilt from it because its end points coincide.
double AcGeCircArc2d::bulge() const {
  const double b = std::tan((endAng_ - startAng_) / 4.0);
  return clockWise_ ? -b : b;
}

// Tests the whole circle, whatever the span; points within the tolerance of the rim do not count
// as inside.
bool AcGeCircArc2d::isInside(const AcGePoint2d& p, const AcGeTol& tol) const {
  return p.distanceTo(center_) < radius_ - tol.equalPoint();
}

AcGeVector2d AcGeCircArc2d::dirAt(double t) const {
  const AcGeVector2d v = clockWise_ ? -refVec_.perpVector() : refVec_.perpVector();
  return refVec_ * std::cos(t) + v * std::sin(t);
}

// The length of w does not matter, as atan2 depends only on the ratio and signs of its arguments.
double AcGeCircArc2d::angleOf(const AcGeVector2d& w) const {
  const AcGeVector2d v = clockWise_ ? -refVec_.perpVector() : refVec_.perpVector();
  return normalizeAngle(std::atan2(w.dotProduct(v), w.dotProduct(refVec_)));
}

bool AcGeCircArc2d::withinSpan(double t, double slack) const { return spanContains(startAng_, endAng_, t, slack); }

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const { return center_ + dirAt(param) * radius_; }

double AcGeCircArc2d::paramOf(const AcGePoint2d& p, const AcGeTol& tol) const {
  const AcGeVector2d w = p - center_;
  // The centre has no direction and is equally far from every point of the arc, so the start is as
  // good as any.
  if (w.lengthSqrd() == 0.0) return startAng_;
  return paramWithin(*this, startAng_, endAng_, angleOf(w), p);
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

// Respects the span: a point on the circle but past an end fails unless it is within the tolerance
// of that end.
bool AcGeCircArc2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).distanceTo(p) <= tol.equalPoint();
}

// Exact for a circle, so tol plays no part; the parameters are not held to the span.
double AcGeCircArc2d::length(double fromParam, double toParam, double tol) const {
  return radius_ * std::fabs(toParam - fromParam);
}

bool AcGeCircArc2d::isClosed(const AcGeTol& tol) const {
  return closedSpan(radius_, startAng_, endAng_, tol);
}

AcGeCircArc2d& AcGeCircArc2d::reverseParam() {
  const double span = endAng_ - startAng_;
  // The old end becomes angle 0. This must come before the flip, since dirAt reads the sense.
  refVec_ = dirAt(endAng_);
  clockWise_ = !clockWise_;
  startAng_ = 0.0;
  endAng_ = span;
  return *this;
}

// Maps the frame and leaves the angles alone, which holds while the map keeps shapes. Under uneven
// scaling the result is still a circle, its radius taken from the stretch along the reference
// vector.
AcGeCircArc2d& AcGeCircArc2d::transformBy(const AcGeMatrix2d& m) {
  const AcGeVector2d v = clockWise_ ? -refVec_.perpVector() : refVec_.perpVector();
  const AcGeVector2d u2 = AcGeVector2d(refVec_).transformBy(m) * radius_;
  const AcGeVector2d v2 = AcGeVector2d(v).transformBy(m);
  center_.transformBy(m);
  radius_ = u2.length();
  refVec_ = u2.normal();
  // With radius 0 the image has no direction left, so the X axis stands in.
  if (refVec_.lengthSqrd() == 0.0) refVec_ = AcGeVector2d::kXAxis;
  // The sense follows the image of the frame.
  clockWise_ = refVec_.crossProduct(v2) < 0.0;
  return *this;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& intn, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  intn = 0;
  AcGePoint2d cand[2];
  int n = 0;
  const AcGeVector2d dir = line.direction();
  // A line without direction is a single point, tested directly against the arc.
  if (dir.lengthSqrd() == 0.0) {
    cand[0] = line.pointOnLine();
    n = 1;
  } else {
    n = lineCircle(center_, radius_, line.pointOnLine(), dir, tol.equalPoint(), cand);
  }
  // The line comes first, so the reported points lie on the line and are within tolerance of the
  // arc.
  intn = keepCommon(line, *this, cand, n, tol, p1, p2);
  return intn > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& intn, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  intn = 0;
  AcGePoint2d cand[2];
  const int n = circleCircle<AcGePoint2d, AcGeVector2d>(center_, radius_, arc.center_, arc.radius_, tol.equalPoint(),
                                                        [](const AcGeVector2d& e) { return e.perpVector(); }, cand);
  // Covers both no meeting and the -1 for the same circle.
  if (n <= 0) return false;
  intn = keepCommon(*this, arc, cand, n, tol, p1, p2);
  return intn > 0;
}

bool AcGeCircArc2d::tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol) const {
  if (radius_ <= tol.equalPoint() || !isOn(p, tol)) return false;
  const double t = paramOf(p, tol);
  const AcGeVector2d v = clockWise_ ? -refVec_.perpVector() : refVec_.perpVector();
  // The derivative of the point by the angle, so the line runs the way the parameter grows; at t =
  // 0 it is v.
  line.set(evalPoint(t), refVec_ * -std::sin(t) + v * std::cos(t));
  return true;
}

// --------------------------------------------------------------- AcGeCircArc3d

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                             double radius, double startAngle, double endAngle) {
  set(center, normal, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint) {
  AcGeError error = AcGe::kOk;
  set(startPoint, point, endPoint, error);
  if (error != AcGe::kOk) {
    *this = AcGeCircArc3d();
    center_ = startPoint;
    endAng_ = 0.0;
  }
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  // Any direction across the normal would serve as angle 0, so perpVector picks one.
  return set(center, normal, normal.perpVector(), radius, 0.0, AcGe::kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                                  double radius, double startAngle, double endAngle) {
  center_ = center;
  radius_ = radius;
  setAxes(normal, refVec);
  return setAngles(startAngle, endAngle);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& point,
                                  const AcGePoint3d& endPoint) {
  AcGeError error = AcGe::kOk;
  return set(startPoint, point, endPoint, error);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                                  AcGeError& error) {
  const AcGeTol& tol = AcGeContext::gTol;
  if (!threeDistinct(a, b, c, tol, error)) return *this;
  const AcGeVector3d ab = b - a, ac = c - a;
  // Taking the normal from ab × ac makes the path a, b, c counter-clockwise about it, so no sense
  // flag is needed.
  const AcGeVector3d n = ab.crossProduct(ac);
  const double n2 = n.lengthSqrd();
  if (n.length() <= tol.equalVector() * ab.length() * ac.length()) {
    error = AcGe::kLinearlyDependentArg1Arg2Arg3;
    return *this;
  }
  // The same circumcentre in vector form: (1,0,0), (0,1,0), (-1,0,0) give n = (0,0,2) and off =
  // (-1,0,0).
  const AcGeVector3d off = (n.crossProduct(ab) * ac.lengthSqrd() + ac.crossProduct(n) * ab.lengthSqrd()) / (2.0 * n2);
  error = AcGe::kOk;
  center_ = a + off;
  radius_ = off.length();
  normal_ = n.normal();
  refVec_ = (a - center_).normal();
  startAng_ = 0.0;
  // Needs the centre, normal and reference vector already stored, as angleOf reads them all.
  endAng_ = angleOf(c);
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec) {
  AcGeVector3d n = normal.normal();
  if (n.lengthSqrd() == 0.0) n = AcGeVector3d::kZAxis;
  // Removes the part along the normal: with normal Z, (1,0,5) becomes (1,0,0). A reference
  // parallel to the normal leaves nothing, and perpVector replaces it.
  AcGeVector3d u = refVec.orthoProject(n).normal();
  if (u.lengthSqrd() == 0.0) u = n.perpVector();
  normal_ = n;
  refVec_ = u;
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAngle, double endAngle) {
  startAng_ = startAngle;
  endAng_ = startAngle + spanOf(startAngle, endAngle);
  return *this;
}

void AcGeCircArc3d::getPlane(AcGePlane& plane) const { plane.set(center_, refVec_, perp()); }

bool AcGeCircArc3d::isInside(const AcGePoint3d& p, const AcGeTol& tol) const {
  const AcGeVector3d w = p - center_;
  // Splits w into a height over the plane and an in-plane rest; the first must be within
  // tolerance, the second short of the rim.
  const double h = w.dotProduct(normal_);
  return std::fabs(h) <= tol.equalPoint() && (w - normal_ * h).length() < radius_ - tol.equalPoint();
}

// Both axes are perpendicular to the normal, so the height of p over the plane drops out and p
// need not lie in it.
double AcGeCircArc3d::angleOf(const AcGePoint3d& p) const {
  const AcGeVector3d w = p - center_;
  return normalizeAngle(std::atan2(w.dotProduct(perp()), w.dotProduct(refVec_)));
}

bool AcGeCircArc3d::withinSpan(double t, double slack) const { return spanContains(startAng_, endAng_, t, slack); }

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const {
  return center_ + (refVec_ * std::cos(param) + perp() * std::sin(param)) * radius_;
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& p, const AcGeTol& tol) const {
  const AcGeVector3d w = p - center_;
  // Points on the axis through the centre have no angle and take the start.
  if (w.orthoProject(normal_).lengthSqrd() == 0.0) return startAng_;
  return paramWithin(*this, startAng_, endAng_, angleOf(p), p);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

bool AcGeCircArc3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).distanceTo(p) <= tol.equalPoint();
}

double AcGeCircArc3d::length(double fromParam, double toParam, double tol) const {
  return radius_ * std::fabs(toParam - fromParam);
}

bool AcGeCircArc3d::isClosed(const AcGeTol& tol) const {
  return closedSpan(radius_, startAng_, endAng_, tol);
}

AcGeCircArc3d& AcGeCircArc3d::reverseParam() {
  const double span = endAng_ - startAng_;
  // perp() is built from the normal, so the new reference must be computed before the normal is
  // flipped.
  refVec_ = (refVec_ * std::cos(endAng_) + perp() * std::sin(endAng_)).normal();
  normal_ = -normal_;
  startAng_ = 0.0;
  endAng_ = span;
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
  const AcGeVector3d u2 = AcGeVector3d(refVec_).transformBy(m) * radius_;
  const AcGeVector3d v2 = AcGeVector3d(perp()).transformBy(m);
  center_.transformBy(m);
  radius_ = u2.length();
  // Rebuilding the normal from the mapped axes, rather than mapping it, keeps the arc's points
  // under a mirroring. With radius 0 both inputs are zero and setAxes falls back to the Z axis.
  setAxes(u2.crossProduct(v2), u2);
  return *this;
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& intn, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  intn = 0;
  AcGePoint3d cand[2];
  int n = 0;
  const AcGeVector3d dir = line.direction();
  AcGePlane plane;
  getPlane(plane);
  if (dir.lengthSqrd() == 0.0) {
    cand[0] = line.pointOnLine();
    n = 1;
  } else if (dir.isPerpendicularTo(normal_, tol)) {
    // A line parallel to the plane can meet the arc only if it lies in the plane.
    if (!plane.isOn(line.pointOnLine(), tol)) return false;
    // The direction is perpendicular only within tolerance, so it is flattened and made unit
    // again, as lineCircle requires.
    n = lineCircle(center_, radius_, plane.closestPointTo(line.pointOnLine()), dir.orthoProject(normal_).normal(),
                   tol.equalPoint(), cand);
  } else {
    AcGeLine3d carrier;
    // The plane is cut by the infinite carrier; keepCommon then rejects a point outside the line
    // entity's own extent.
    line.getLine(carrier);
    if (plane.intersectWith(carrier, cand[0], tol)) n = 1;
  }
  intn = keepCommon(line, *this, cand, n, tol, p1, p2);
  return intn > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& intn, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  intn = 0;
  AcGePlane mine, theirs;
  getPlane(mine);
  arc.getPlane(theirs);
  AcGePoint3d cand[2];
  int n = 0;
  if (normal_.isParallelTo(arc.normal_, tol)) {
    // Circles in parallel planes can meet only if the planes coincide, which one centre is enough
    // to show.
    if (!mine.isOn(arc.center_, tol)) return false;
    const AcGeVector3d nrm = normal_;
    n = circleCircle<AcGePoint3d, AcGeVector3d>(center_, radius_, mine.closestPointTo(arc.center_), arc.radius_,
                                                tol.equalPoint(),
                                                [nrm](const AcGeVector3d& e) { return nrm.crossProduct(e); }, cand);
    if (n <= 0) return false;
  } else {
    AcGeLine3d meet;
    if (!mine.intersectWith(theirs, meet, tol)) return false;
    // In crossing planes, common points lie on the planes' meeting line. Only this circle is cut
    // here; keepCommon checks the candidates against the other arc.
    n = lineCircle(center_, radius_, mine.closestPointTo(meet.pointOnLine()), meet.direction(), tol.equalPoint(),
                   cand);
  }
  intn = keepCommon(*this, arc, cand, n, tol, p1, p2);
  return intn > 0;
}
