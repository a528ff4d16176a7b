#pragma once
// Points and vectors in 2D and 3D. Angles are in radians, counter-clockwise.
//
// A vector whose length is within the vector tolerance normalises to the zero
// vector (never to NaN). A zero-length vector is parallel, codirectional and
// perpendicular to nothing, and its angle to anything is 0.
#include "arx/ge/AcGeTol.h"

class AcGeVector2d;
class AcGeVector3d;
class AcGePoint3d;
class AcGeMatrix2d;
class AcGeMatrix3d;
class AcGePlane;
class AcGeLinearEnt2d;

class AcGeVector2d {
 public:
  constexpr AcGeVector2d() = default;
  constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGeVector2d kIdentity;  // the zero vector
  static const AcGeVector2d kXAxis;
  static const AcGeVector2d kYAxis;

  AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-() const { return {-x, -y}; }
  AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
  AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
  AcGeVector2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
  AcGeVector2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  AcGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
  AcGeVector2d& operator/=(double s) { x /= s; y /= s; return *this; }
  bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector2d& v) const { return !isEqualTo(v); }
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  AcGeVector2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
  AcGeVector2d& setToSum(const AcGeVector2d& a, const AcGeVector2d& b) { return *this = a + b; }
  AcGeVector2d& setToProduct(const AcGeMatrix2d& m, const AcGeVector2d& v);
  AcGeVector2d& setToProduct(const AcGeVector2d& v, double s) { return *this = v * s; }
  AcGeVector2d& transformBy(const AcGeMatrix2d& m);
  AcGeVector2d& rotateBy(double angle);
  // Mirrors in the line through the origin along `line`.
  AcGeVector2d& mirror(const AcGeVector2d& line);
  AcGeVector2d& negate() { x = -x; y = -y; return *this; }

  // Angle from the X axis, in [0, 2π).
  double angle() const;
  // Unsigned angle to v, in [0, π].
  double angleTo(const AcGeVector2d& v) const;
  double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
  // The z component of the 3D cross product.
  double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
  double length() const;
  double lengthSqrd() const { return x * x + y * y; }
  AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  AcGeVector2d& normalize(const AcGeTol& tol, AcGeError& flag);
  // The vector turned by π/2 counter-clockwise.
  AcGeVector2d perpVector() const { return {-y, x}; }
  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d convert3d(double z = 0.0) const;

  double x = 0.0;
  double y = 0.0;
};
inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }

class AcGePoint2d {
 public:
  constexpr AcGePoint2d() = default;
  constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGePoint2d kOrigin;

  AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
  AcGePoint2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
  AcGePoint2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  AcGePoint2d operator*(double s) const { return {x * s, y * s}; }
  AcGePoint2d operator/(double s) const { return {x / s, y / s}; }
  bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }

  AcGePoint2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
  AcGePoint2d& setToSum(const AcGePoint2d& p, const AcGeVector2d& v) { return *this = p + v; }
  AcGePoint2d& setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p);
  AcGePoint2d& transformBy(const AcGeMatrix2d& m);
  AcGePoint2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = kOrigin);
  AcGePoint2d& mirror(const AcGeLinearEnt2d& line);
  AcGePoint2d& scaleBy(double factor, const AcGePoint2d& wrtPoint = kOrigin);
  AcGeVector2d asVector() const { return {x, y}; }
  double distanceTo(const AcGePoint2d& p) const;
  bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // (x, y, z).
  AcGePoint3d convert3d(double z = 0.0) const;
  // The point of `plane` with these plane coordinates.
  AcGePoint3d convert3d(const AcGePlane& plane) const;

  double x = 0.0;
  double y = 0.0;
};
inline AcGePoint2d operator*(double s, const AcGePoint2d& p) { return p * s; }

class AcGeVector3d {
 public:
  constexpr AcGeVector3d() = default;
  constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The 3D vector of plane coordinates v in `plane`.
  AcGeVector3d(const AcGePlane& plane, const AcGeVector2d& v);

  static const AcGeVector3d kIdentity;  // the zero vector
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-() const { return {-x, -y, -z}; }
  AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGeVector3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  AcGeVector3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  AcGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  AcGeVector3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
  bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }
  double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }

  AcGeVector3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
  AcGeVector3d& setToSum(const AcGeVector3d& a, const AcGeVector3d& b) { return *this = a + b; }
  AcGeVector3d& setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v);
  AcGeVector3d& setToProduct(const AcGeVector3d& v, double s) { return *this = v * s; }
  // Vectors ignore the translation of the matrix.
  AcGeVector3d& transformBy(const AcGeMatrix3d& m);
  // Turns by `angle` counter-clockwise about `axis` (right-hand rule).
  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
  // Mirrors in the plane through the origin with this normal.
  AcGeVector3d& mirror(const AcGeVector3d& normalToPlane);
  AcGeVector3d& negate() { x = -x; y = -y; z = -z; return *this; }

  // Unsigned angle to v, in [0, π].
  double angleTo(const AcGeVector3d& v) const;
  // Angle from this vector to v turning counter-clockwise about refVec, in [0, 2π).
  double angleTo(const AcGeVector3d& v, const AcGeVector3d& refVec) const;
  double angleOnPlane(const AcGePlane& plane) const;
  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  double length() const;
  double lengthSqrd() const { return x * x + y * y + z * z; }
  AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  AcGeVector3d& normalize(const AcGeTol& tol, AcGeError& flag);
  // A unit vector perpendicular to this one, chosen by the arbitrary-axis rule
  // (the X axis of the coordinate system whose Z axis is this vector); zero for
  // a zero vector.
  AcGeVector3d perpVector() const;
  // The component perpendicular to planeNormal.
  AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;
  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  unsigned int largestElement() const;
  // (x, y).
  AcGeVector2d convert2d() const { return {x, y}; }
  // Plane coordinates of the component of this vector in the plane.
  AcGeVector2d convert2d(const AcGePlane& plane) const;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};
inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }

class AcGePoint3d {
 public:
  constexpr AcGePoint3d() = default;
  constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The point of `plane` with plane coordinates p.
  AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& p);

  static const AcGePoint3d kOrigin;

  AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  AcGePoint3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  AcGePoint3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
  bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }
  double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }

  AcGePoint3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
  AcGePoint3d& setToSum(const AcGePoint3d& p, const AcGeVector3d& v) { return *this = p + v; }
  AcGePoint3d& setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p);
  AcGePoint3d& transformBy(const AcGeMatrix3d& m);
  AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrtPoint = kOrigin);
  AcGePoint3d& mirror(const AcGePlane& plane);
  AcGePoint3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = kOrigin);
  AcGeVector3d asVector() const { return {x, y, z}; }
  double distanceTo(const AcGePoint3d& p) const;
  bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // The foot of the perpendicular on the plane.
  AcGePoint3d orthoProject(const AcGePlane& plane) const;
  // Moves along `dir` onto the plane; a direction parallel to the plane leaves the point unchanged.
  AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& dir) const;
  // (x, y).
  AcGePoint2d convert2d() const { return {x, y}; }
  // Plane coordinates of the foot of the perpendicular on the plane.
  AcGePoint2d convert2d(const AcGePlane& plane) const;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};
inline AcGePoint3d operator*(double s, const AcGePoint3d& p) { return p * s; }
