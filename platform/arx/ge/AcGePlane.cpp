/*
 * Implements a plane as an origin plus a right-handed frame of unit axes u, v and normal n. The
 * constructors shown and transformBy go through the set overloads, which rebuild the whole frame,
 * and the distance, projection and intersection queries rely on the normal having unit length.
 * Input that defines no plane yields the world axes at the given origin, with the last constructor
 * argument false.
 */
#include "arx/ge/AcGePlane.h"

#include <cmath>

#include "arx/ge/AcGeLine.h"

// constinit demands compile-time initialisation, so other static initialisers can use these planes
// whatever the link order. Each lists u, v, n with u x v = n, which is why kZXPlane starts with Z.
constinit const AcGePlane AcGePlane::kXYPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                                              AcGeVector3d(0, 0, 1), true);
constinit const AcGePlane AcGePlane::kYZPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
                                              AcGeVector3d(1, 0, 0), true);
constinit const AcGePlane AcGePlane::kZXPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0),
                                              AcGeVector3d(0, 1, 0), true);

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }

AcGePlane::AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV) { set(pntU, org, pntV); }

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
  set(origin, uAxis, vAxis);
}

AcGePlane::AcGePlane(double a, double b, double c, double d) { set(a, b, c, d); }

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  const AcGeVector3d n = normal.normal();
  if (n.lengthSqrd() == 0.0) {
    *this = AcGePlane(origin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, false);
    return *this;
  }
  // With u perpendicular to n, n x u completes a right-handed frame: n = Z and u = X give v = Y.
  const AcGeVector3d u = n.perpVector();
  *this = AcGePlane(origin, u, n.crossProduct(u), n, true);
  return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV) {
  return set(org, pntU - org, pntV - org);
}

// Only the direction of uAxis survives; v is recomputed at a right angle. Axes (2, 0, 0) and (1,
// 1, 0) give n = (0, 0, 1) and v = (0, 1, 0). Parallel axes have a zero cross product and take the
// fallback.
AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
  const AcGeVector3d u = uAxis.normal();
  const AcGeVector3d n = uAxis.crossProduct(vAxis).normal();
  if (u.lengthSqrd() == 0.0 || n.lengthSqrd() == 0.0) {
    *this = AcGePlane(origin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, false);
    return *this;
  }
  *this = AcGePlane(origin, u, n.crossProduct(u), n, true);
  return *this;
}

AcGePlane& AcGePlane::set(double a, double b, double c, double d) {
  const AcGeVector3d n(a, b, c);
  const double l2 = n.lengthSqrd();
  if (l2 == 0.0) return set(AcGePoint3d::kOrigin, AcGeVector3d::kIdentity);
  // Picks the plane's point nearest the world origin. For (0, 0, 2, -6), l2 is 4, the factor 1.5
  // and the point (0, 0, 3); getCoefficients then returns the normalised (0, 0, 1, -3).
  return set(AcGePoint3d::kOrigin + n * (-d / l2), n);
}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const {
  origin = origin_;
  axis1 = uAxis_;
  axis2 = vAxis_;
}

void AcGePlane::getCoefficients(double& a, double& b, double& c, double& d) const {
  a = normal_.x;
  b = normal_.y;
  c = normal_.z;
  d = -normal_.dotProduct(origin_.asVector());
}

bool AcGePlane::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return std::fabs(signedDistanceTo(p)) <= tol.equalPoint();
}

double AcGePlane::distanceTo(const AcGePoint3d& p) const { return std::fabs(signedDistanceTo(p)); }

// Positive on the side the normal points to.
double AcGePlane::signedDistanceTo(const AcGePoint3d& p) const { return (p - origin_).dotProduct(normal_); }

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d& p) const { return p - normal_ * signedDistanceTo(p); }

bool AcGePlane::project(const AcGePoint3d& p, const AcGeVector3d& dir, AcGePoint3d& projP, const AcGeTol& tol) const {
  const AcGeVector3d u = dir.normal(tol);
  if (u.lengthSqrd() == 0.0) return false;
  const double den = u.dotProduct(normal_);
  // Both vectors are units, so den is the sine of the angle between direction and plane, and the
  // test does not depend on the length of dir. projP stays untouched on failure.
  if (std::fabs(den) <= tol.equalVector()) return false;
  projP = p - u * (signedDistanceTo(p) / den);
  return true;
}

bool AcGePlane::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol) const {
  AcGePoint3d q;
  // The local q keeps point unchanged when a bounded line stops short of the plane.
  if (!project(line.pointOnLine(), line.direction(), q, tol)) return false;
  if (line.isBounded() && !line.isOn(q, tol)) return false;
  point = q;
  return true;
}

bool AcGePlane::intersectWith(const AcGePlane& plane, AcGeLine3d& line, const AcGeTol& tol) const {
  // Must precede the division: parallel unit normals give k = 1 or -1 and den = 0.
  if (isParallelTo(plane, tol)) return false;
  const AcGeVector3d dir = normal_.crossProduct(plane.normal_);
  const double k = normal_.dotProduct(plane.normal_);
  const double h1 = normal_.dotProduct(origin_.asVector());
  const double h2 = plane.normal_.dotProduct(plane.origin_.asVector());
  const double den = 1.0 - k * k;
  // Solves for the point c1 n1 + c2 n2 lying on both planes. For z = 3 and x = 2, k is 0, c1 = 3
  // and c2 = 2, giving (2, 0, 3).
  const double c1 = (h1 - h2 * k) / den;
  const double c2 = (h2 - h1 * k) / den;
  line.set(AcGePoint3d::kOrigin + normal_ * c1 + plane.normal_ * c2, dir.normal());
  return true;
}

bool AcGePlane::isParallelTo(const AcGePlane& plane, const AcGeTol& tol) const {
  return normal_.isParallelTo(plane.normal_, tol);
}

bool AcGePlane::isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  return line.isParallelTo(*this, tol);
}

bool AcGePlane::isPerpendicularTo(const AcGePlane& plane, const AcGeTol& tol) const {
  return normal_.isPerpendicularTo(plane.normal_, tol);
}

bool AcGePlane::isCoplanarTo(const AcGePlane& plane, const AcGeTol& tol) const {
  // Once the planes are parallel, testing one origin is enough.
  return isParallelTo(plane, tol) && isOn(plane.origin_, tol);
}

AcGePlane& AcGePlane::transformBy(const AcGeMatrix3d& m) {
  const AcGePoint3d o = AcGePoint3d(origin_).transformBy(m);
  const AcGeVector3d u = AcGeVector3d(uAxis_).transformBy(m);
  const AcGeVector3d v = AcGeVector3d(vAxis_).transformBy(m);
  // The normal is rebuilt from the transformed axes, since transforming it directly would not keep
  // it perpendicular under uneven scaling. Negating z leaves the XY plane's normal at +Z, because
  // u and v do not change.
  return set(o, u, v);
}
