#pragma once
// Circular arcs in 2D and 3D.
//
// A 2D arc is centre, radius, a reference vector and the angles from it,
// measured counter-clockwise, or clockwise when isClockWise(): the point at
// angle t is centre + r (cos t u + sin t v), u the unit reference vector and v
// u turned by +π/2 (counter-clockwise arcs) or -π/2 (clockwise ones). The
// start angle is below the end angle and the span is at most 2π; a span of 2π
// is a full circle. A 3D arc turns counter-clockwise about its normal.
//
// intersectWith reports 0, 1 or 2 points in intn; a tangent counts once. Arcs
// on the same circle (within the point tolerance) report no points: their
// common part is not a finite set.
#include "arx/ge/AcGeLine.h"
#include "arx/ge/AcGePlane.h"

class AcGeCircArc2d : public AcGeCurve2d {
 public:
  AcGeCircArc2d() = default;
  AcGeCircArc2d(const AcGePoint2d& center, double radius);
  AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // Through three points, from start by way of `point` to end. Points on one
  // line give a degenerate arc (radius 0); the set form reports it.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
  // From start to end with a bulge: bulgeFlag true takes bulge as the tangent
  // of a quarter of the included angle (a polyline bulge), false as the signed
  // height of the arc over its chord. Positive bulges turn counter-clockwise.
  // A zero bulge or equal end points give a degenerate arc (radius 0).
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag = true);

  AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
  AcGeCircArc2d* copy() const override { return new AcGeCircArc2d(*this); }

  AcGePoint2d center() const { return center_; }
  double radius() const { return radius_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  bool isClockWise() const { return clockWise_; }
  AcGeVector2d refVec() const { return refVec_; }
  AcGePoint2d startPoint() const { return evalPoint(startAng_); }
  AcGePoint2d endPoint() const { return evalPoint(endAng_); }
  // The point halfway along the arc.
  AcGePoint2d midPoint() const { return evalPoint(0.5 * (startAng_ + endAng_)); }
  // The polyline bulge of the arc: tan(span / 4), negative for a clockwise arc.
  double bulge() const;
  // True when p lies strictly inside the circle.
  bool isInside(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isDegenerate(const AcGeTol& tol = AcGeContext::gTol) const { return radius_ <= tol.equalPoint(); }

  AcGeCircArc2d& set(const AcGePoint2d& center, double radius);
  AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                     const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
  // Leaves the arc unchanged and sets error when the points are on one line or two are equal.
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint,
                     AcGeError& error);
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag = true);
  AcGeCircArc2d& setCenter(const AcGePoint2d& center) { center_ = center; return *this; }
  AcGeCircArc2d& setRadius(double radius) { radius_ = radius; return *this; }
  AcGeCircArc2d& setAngles(double startAngle, double endAngle);
  AcGeCircArc2d& setRefVec(const AcGeVector2d& refVec);
  // The rest of the circle.
  AcGeCircArc2d& setToComplement();

  bool intersectWith(const AcGeLinearEnt2d& line, int& intn, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGeCircArc2d& arc, int& intn, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // The tangent line at a point of the arc; false when p is not on it.
  bool tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGeCircArc2d& transformBy(const AcGeMatrix2d& m) override;
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getInterval(AcGeInterval& interval) const override { interval.set(startAng_, endAng_); }
  AcGePoint2d evalPoint(double param) const override;
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::length;
  double length() const { return radius_ * (endAng_ - startAng_); }
  double length(double fromParam, double toParam, double tol = 1e-10) const override;
  bool hasStartPoint(AcGePoint2d& p) const override { p = startPoint(); return true; }
  bool hasEndPoint(AcGePoint2d& p) const override { p = endPoint(); return true; }
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeCircArc2d& reverseParam() override;

 private:
  // The unit vector at angle t in the arc's own frame.
  AcGeVector2d dirAt(double t) const;
  // The angle of a direction in the arc's own frame, in [0, 2π).
  double angleOf(const AcGeVector2d& v) const;
  // True when angle t (in the arc's frame) lies within the span, allowing `slack` radians.
  bool withinSpan(double t, double slack) const;

  AcGePoint2d center_;
  double radius_ = 0.0;
  double startAng_ = 0.0;
  double endAng_ = AcGe::kTwoPi;
  AcGeVector2d refVec_ = AcGeVector2d::kXAxis;
  bool clockWise_ = false;
};

class AcGeCircArc3d : public AcGeCurve3d {
 public:
  AcGeCircArc3d() = default;
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                double startAngle = 0.0, double endAngle = AcGe::kTwoPi);
  // Through three points; points on one line give a degenerate arc (radius 0).
  AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint);

  AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
  AcGeCircArc3d* copy() const override { return new AcGeCircArc3d(*this); }

  AcGePoint3d center() const { return center_; }
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d refVec() const { return refVec_; }
  double radius() const { return radius_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  AcGePoint3d startPoint() const { return evalPoint(startAng_); }
  AcGePoint3d endPoint() const { return evalPoint(endAng_); }
  AcGePoint3d midPoint() const { return evalPoint(0.5 * (startAng_ + endAng_)); }
  void getPlane(AcGePlane& plane) const;
  // True when p lies in the arc's plane strictly inside the circle.
  bool isInside(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isDegenerate(const AcGeTol& tol = AcGeContext::gTol) const { return radius_ <= tol.equalPoint(); }

  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                     double radius, double startAngle, double endAngle);
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint);
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint,
                     AcGeError& error);
  AcGeCircArc3d& setCenter(const AcGePoint3d& center) { center_ = center; return *this; }
  // The reference vector is made perpendicular to the normal; both are stored as unit vectors.
  AcGeCircArc3d& setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec);
  AcGeCircArc3d& setRadius(double radius) { radius_ = radius; return *this; }
  AcGeCircArc3d& setAngles(double startAngle, double endAngle);

  bool intersectWith(const AcGeLinearEnt3d& line, int& intn, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGeCircArc3d& arc, int& intn, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  // Uniform scalings, rotations, mirrorings and moves keep the arc circular;
  // under a mirroring the arc keeps its points and its normal flips.
  AcGeCircArc3d& transformBy(const AcGeMatrix3d& m) override;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getInterval(AcGeInterval& interval) const override { interval.set(startAng_, endAng_); }
  AcGePoint3d evalPoint(double param) const override;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::length;
  double length() const { return radius_ * (endAng_ - startAng_); }
  double length(double fromParam, double toParam, double tol = 1e-10) const override;
  bool hasStartPoint(AcGePoint3d& p) const override { p = startPoint(); return true; }
  bool hasEndPoint(AcGePoint3d& p) const override { p = endPoint(); return true; }
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeCircArc3d& reverseParam() override;

 private:
  AcGeVector3d perp() const { return normal_.crossProduct(refVec_); }
  // The angle of the in-plane direction of p about the normal, in [0, 2π).
  double angleOf(const AcGePoint3d& p) const;
  bool withinSpan(double t, double slack) const;

  AcGePoint3d center_;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  AcGeVector3d refVec_ = AcGeVector3d::kXAxis;
  double radius_ = 0.0;
  double startAng_ = 0.0;
  double endAng_ = AcGe::kTwoPi;
};
