/*
 * Carries out the arithmetic of 2D and 3D points and vectors that the header does not do inline,
 * and holds the shared tolerance and constant axes. Direction tests and reflections first
 * normalise through normal(), which turns a vector within tolerance into the exact zero vector, so
 * later comparisons with 0.0 are reliable. Points rotate by turning their offset from a centre as
 * a vector and adding it back. Conversions to and from plane coordinates take the frame from the
 * plane's getCoordSystem. Mutating methods write the object in place and return it, so calls can
 * be chained.
 */
#include "arx/ge/AcGeVector.h"

#include <cmath>

#include "arx/ge/AcGeLine.h"
#include "arx/ge/AcGeMatrix.h"
#include "arx/ge/AcGePlane.h"

// Default arguments read this object at the time of each call, so a changed tolerance applies to
// later calls without recompiling or passing it on.
AcGeTol AcGeContext::gTol;

// constinit makes the build fail unless these values are set at compile time, so static
// initialisers in other source files can use them whatever order they run in.
constinit const AcGeVector2d AcGeVector2d::kIdentity(0.0, 0.0);
constinit const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
constinit const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);
constinit const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);
constinit const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
constinit const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
constinit const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
constinit const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);
constinit const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

namespace {
// Brings an angle into [0, 2π). fmod keeps the sign of its input, so -5π/2 becomes -π/2 and then
// 3π/2.
double normalizeAngle(double a) {
  a = std::fmod(a, AcGe::kTwoPi);
  if (a < 0.0) a += AcGe::kTwoPi;
  // Adding 2π to a tiny negative such as -1e-20 rounds to 2π itself, which would fall outside the
  // half-open range.
  if (a >= AcGe::kTwoPi) a = 0.0;
  return a;
}
}  // namespace

// ---------------------------------------------------------------- AcGeVector2d

AcGeVector2d& AcGeVector2d::setToProduct(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  // Both results are computed before x or y is written, because transformBy passes this same
  // object as v. Only the upper 2x2 block is read, so translation has no effect.
  const double nx = m.entry[0][0] * v.x + m.entry[0][1] * v.y;
  const double ny = m.entry[1][0] * v.x + m.entry[1][1] * v.y;
  x = nx;
  y = ny;
  return *this;
}

AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& m) { return setToProduct(m, *this); }

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // The old x is still needed for y on the next line, so the new one waits in nx.
  const double nx = c * x - s * y;
  y = s * x + c * y;
  x = nx;
  return *this;
}

AcGeVector2d& AcGeVector2d::mirror(const AcGeVector2d& line) {
  const AcGeVector2d u = line.normal();
  if (u.isZeroLength()) return *this;
  // Twice the projection on the line minus the vector: (1, 2) mirrored in the X axis gives (2, 0)
  // - (1, 2) = (1, -2). A zero-length line leaves the vector as it was.
  return *this = u * (2.0 * dotProduct(u)) - *this;
}

double AcGeVector2d::angle() const { return normalizeAngle(std::atan2(y, x)); }

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
  if (isZeroLength() || v.isZeroLength()) return 0.0;
  // atan2 needs no unit vectors and stays accurate near 0 and π, where an arc cosine loses digits.
  // The absolute value drops the turning sense.
  return std::atan2(std::fabs(crossProduct(v)), dotProduct(v));
}

double AcGeVector2d::length() const { return std::sqrt(x * x + y * y); }

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  const double len = length();
  // Returning the exact zero vector, not a tiny one, is what lets the predicates below detect a
  // degenerate input with lengthSqrd() == 0.0.
  if (len <= tol.equalVector()) return kIdentity;
  return {x / len, y / len};
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) { return *this = normal(tol); }

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol, AcGeError& flag) {
  // The flag has to be set before normalising, while the original length can still be tested.
  flag = isZeroLength(tol) ? AcGe::k0This : AcGe::kOk;
  return normalize(tol);
}

bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  const AcGeVector2d a = normal(tol), b = v.normal(tol);
  if (a.lengthSqrd() == 0.0 || b.lengthSqrd() == 0.0) return false;
  // For unit vectors the cross product is the sine of the angle between them, so the tolerance
  // does not depend on the input lengths. Opposite directions also count as parallel;
  // isCodirectionalTo rules them out by the sign of the dot product.
  return std::fabs(a.crossProduct(b)) <= tol.equalVector();
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  const AcGeVector2d a = normal(tol), b = v.normal(tol);
  if (a.lengthSqrd() == 0.0 || b.lengthSqrd() == 0.0) return false;
  return std::fabs(a.dotProduct(b)) <= tol.equalVector();
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

AcGeVector3d AcGeVector2d::convert3d(double z) const { return {x, y, z}; }

// ----------------------------------------------------------------- AcGePoint2d

AcGePoint2d& AcGePoint2d::setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p) {
  const double nx = m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2];
  const double ny = m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2];
  // Homogeneous divisor. A last row of (0, 0, 1) gives w = 1 and skips the division; w = 0 leaves
  // the coordinates undivided.
  const double w = m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2];
  x = nx;
  y = ny;
  if (w != 1.0 && w != 0.0) {
    x /= w;
    y /= w;
  }
  return *this;
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& m) { return setToProduct(m, *this); }

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& wrtPoint) {
  AcGeVector2d v = *this - wrtPoint;
  v.rotateBy(angle);
  return *this = wrtPoint + v;
}

AcGePoint2d& AcGePoint2d::mirror(const AcGeLinearEnt2d& line) {
  AcGeLine2d carrier;
  line.getLine(carrier);
  const AcGePoint2d foot = carrier.closestPointTo(*this);
  // The step from the point to its foot is repeated beyond the foot, so the foot is the midpoint
  // of the old and new positions.
  return *this = foot + (foot - *this);
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& wrtPoint) {
  // With centre (1, 0) and factor 2, (3, 0) moves to (5, 0). Factor 0 collapses the point onto the
  // centre, and a negative factor carries it to the opposite side.
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  // Points compare by equalPoint and vectors by equalVector, so the two can be tuned separately.
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d AcGePoint2d::convert3d(double z) const { return {x, y, z}; }

AcGePoint3d AcGePoint2d::convert3d(const AcGePlane& plane) const { return AcGePoint3d(plane, *this); }

// ---------------------------------------------------------------- AcGeVector3d

AcGeVector3d::AcGeVector3d(const AcGePlane& plane, const AcGeVector2d& v) {
  // getCoordSystem fills the origin too, but a vector has no position, so it goes unused. w holds
  // the plane's second axis because v is already the parameter.
  AcGePoint3d origin;
  AcGeVector3d u, w;
  plane.getCoordSystem(origin, u, w);
  *this = u * v.x + w * v.y;
}

AcGeVector3d& AcGeVector3d::setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  const double nx = m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z;
  const double ny = m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z;
  const double nz = m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z;
  x = nx;
  y = ny;
  z = nz;
  return *this;
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) { return setToProduct(m, *this); }

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
  // The rotation formula holds only for a unit axis. An axis of zero length leaves the vector
  // unchanged.
  const AcGeVector3d k = axis.normal();
  if (k.lengthSqrd() == 0.0) return *this;
  const double c = std::cos(angle), s = std::sin(angle);
  // Rodrigues: v cos + (k x v) sin + k (k . v)(1 - cos).
  return *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
}

AcGeVector3d& AcGeVector3d::mirror(const AcGeVector3d& normalToPlane) {
  const AcGeVector3d n = normalToPlane.normal();
  if (n.lengthSqrd() == 0.0) return *this;
  // Removing the normal component once would flatten the vector into the plane; removing it twice
  // reflects it. (1, 2, 3) with normal Z becomes (1, 2, -3).
  return *this -= n * (2.0 * dotProduct(n));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  if (isZeroLength() || v.isZeroLength()) return 0.0;
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& refVec) const {
  const double a = angleTo(v);
  if (a == 0.0) return 0.0;
  // The cross product points against refVec when the short way round is clockwise about it, so the
  // full-turn complement is returned. From X to Y about -Z, a is π/2 and the result 3π/2. For
  // opposite vectors the cross product vanishes and π is returned.
  if (crossProduct(v).dotProduct(refVec) < 0.0) return normalizeAngle(AcGe::kTwoPi - a);
  return a;
}

double AcGeVector3d::angleOnPlane(const AcGePlane& plane) const {
  const AcGeVector2d v = convert2d(plane);
  // A vector perpendicular to the plane has no direction in it and gets angle 0. Otherwise the
  // angle is measured from the plane's u axis.
  if (v.lengthSqrd() == 0.0) return 0.0;
  return v.angle();
}

double AcGeVector3d::length() const { return std::sqrt(x * x + y * y + z * z); }

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
  const double len = length();
  if (len <= tol.equalVector()) return kIdentity;
  return {x / len, y / len, z / len};
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) { return *this = normal(tol); }

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol, AcGeError& flag) {
  flag = isZeroLength(tol) ? AcGe::k0This : AcGe::kOk;
  return normalize(tol);
}

AcGeVector3d AcGeVector3d::perpVector() const {
  const AcGeVector3d n = normal();
  if (n.lengthSqrd() == 0.0) return kIdentity;
  constexpr double kLimit = 1.0 / 64.0;
  // Z serves as helper unless the vector lies close to the Z axis, where the cross product with Z
  // would nearly vanish; Y then takes over. For (0, 0, 1), Y x Z gives X; for (1, 0, 0), Z x X
  // gives Y.
  const AcGeVector3d& helper = (std::fabs(n.x) < kLimit && std::fabs(n.y) < kLimit) ? kYAxis : kZAxis;
  return helper.crossProduct(n).normal();
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
  const AcGeVector3d n = planeNormal.normal();
  // A zero-length planeNormal makes n zero, so the vector comes back unchanged.
  return *this - n * dotProduct(n);
}

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  const AcGeVector3d a = normal(tol), b = v.normal(tol);
  if (a.lengthSqrd() == 0.0 || b.lengthSqrd() == 0.0) return false;
  return a.crossProduct(b).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  const AcGeVector3d a = normal(tol), b = v.normal(tol);
  if (a.lengthSqrd() == 0.0 || b.lengthSqrd() == 0.0) return false;
  return std::fabs(a.dotProduct(b)) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

unsigned int AcGeVector3d::largestElement() const {
  const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  // Ties go to the lower index: (2, -5, 5) gives 1, and the zero vector gives 0.
  if (ax >= ay && ax >= az) return 0;
  return ay >= az ? 1 : 2;
}

AcGeVector2d AcGeVector3d::convert2d(const AcGePlane& plane) const {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // Dot products give the coordinates because the plane's axes are orthonormal. The component
  // along the normal is lost.
  return {dotProduct(u), dotProduct(v)};
}

// ----------------------------------------------------------------- AcGePoint3d

AcGePoint3d::AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& p) {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  *this = origin + u * p.x + v * p.y;
}

AcGePoint3d& AcGePoint3d::setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  const double nx = m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2] * p.z + m.entry[0][3];
  const double ny = m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2] * p.z + m.entry[1][3];
  const double nz = m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2] * p.z + m.entry[2][3];
  // Unlike for vectors, the fourth column and the bottom row count here: the column translates,
  // and the row gives the divisor for projective matrices.
  const double w = m.entry[3][0] * p.x + m.entry[3][1] * p.y + m.entry[3][2] * p.z + m.entry[3][3];
  x = nx;
  y = ny;
  z = nz;
  if (w != 1.0 && w != 0.0) {
    x /= w;
    y /= w;
    z /= w;
  }
  return *this;
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) { return setToProduct(m, *this); }

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrtPoint) {
  AcGeVector3d v = *this - wrtPoint;
  // The axis is taken to pass through wrtPoint, since only the offset from it turns.
  v.rotateBy(angle, axis);
  return *this = wrtPoint + v;
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane) {
  // The signed distance makes this work from either side: a point at z = 3 above the XY plane
  // moves by -6 to z = -3.
  return *this -= plane.normal() * (2.0 * plane.signedDistanceTo(*this));
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

double AcGePoint3d::distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const { return plane.closestPointTo(*this); }

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& dir) const {
  // Starting from this point matters because plane.project leaves its output untouched when it
  // fails. The bool it returns is dropped, so callers cannot tell a failed projection from a point
  // already on the plane.
  AcGePoint3d result = *this;
  plane.project(*this, dir, result);
  return result;
}

AcGePoint2d AcGePoint3d::convert2d(const AcGePlane& plane) const {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // A point must first be made relative to the plane's origin, which the vector version skips.
  // With origin (1, 1, 0) and axes X and Y, (4, 3, 7) gives (3, 2).
  const AcGeVector3d w = *this - origin;
  return {w.dotProduct(u), w.dotProduct(v)};
}
