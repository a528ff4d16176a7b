#pragma once
// Planes. A plane keeps an origin and an orthonormal frame (u, v, normal =
// u x v); plane coordinates of a point are its u and v components from the
// origin. A plane made from an origin and a normal takes u by the arbitrary-axis
// rule (so the XY plane has u = X, v = Y).
#include "arx/ge/AcGeCurve.h"

class AcGeLine3d;
class AcGeLinearEnt3d;

class AcGePlane : public AcGeEntity3d {
 public:
  constexpr AcGePlane() = default;  // the XY plane
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
  // Through three points: origin `org`, u towards pntU, the normal (pntU - org) x (pntV - org).
  AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV);
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  // a x + b y + c z + d = 0.
  AcGePlane(double a, double b, double c, double d);

  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  AcGe::EntityId type() const override { return AcGe::kPlane; }
  bool isKindOf(AcGe::EntityId id) const override {
    return id == AcGe::kEntity3d || id == AcGe::kPlanarEnt || id == AcGe::kPlane;
  }
  AcGePlane* copy() const override { return new AcGePlane(*this); }

  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane& set(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV);
  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  AcGePlane& set(double a, double b, double c, double d);

  AcGeVector3d normal() const { return normal_; }
  AcGePoint3d pointOnPlane() const { return origin_; }
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const;
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  // False when the points or axes given did not span a plane (the plane is then the XY plane).
  bool isValid() const { return valid_; }

  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double distanceTo(const AcGePoint3d& p) const;
  // Positive on the side the normal points to.
  double signedDistanceTo(const AcGePoint3d& p) const;
  AcGePoint3d closestPointTo(const AcGePoint3d& p) const;
  // Moves p along dir onto the plane; false (projP unchanged) when dir is
  // parallel to the plane or of zero length.
  bool project(const AcGePoint3d& p, const AcGeVector3d& dir, AcGePoint3d& projP,
               const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  // The line where two planes meet; false for parallel (or equal) planes.
  bool intersectWith(const AcGePlane& plane, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCoplanarTo(const AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGePlane& transformBy(const AcGeMatrix3d& m) override;

 private:
  constexpr AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& u, const AcGeVector3d& v, const AcGeVector3d& n,
                      bool valid)
      : origin_(origin), uAxis_(u), vAxis_(v), normal_(n), valid_(valid) {}

  AcGePoint3d origin_;
  AcGeVector3d uAxis_ = AcGeVector3d::kXAxis;
  AcGeVector3d vAxis_ = AcGeVector3d::kYAxis;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  bool valid_ = true;
};
