#pragma once
// Lines and line segments in 2D and 3D.
//
// intersectWith answers one crossing or touching point (segments count their
// ends, extended by the point tolerance). Parallel lines do not intersect;
// collinear ones intersect only when they meet in a single point (end to end);
// when they share a stretch of positive length intersectWith is false and
// overlap() gives the shared part. direction() is a unit vector.
#include "arx/ge/AcGeCurve.h"

class AcGeLine2d;
class AcGeLine3d;
class AcGePlane;

class AcGeLinearEnt2d : public AcGeCurve2d {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLinearEnt2d || AcGeCurve2d::isKindOf(id); }
  AcGeLinearEnt2d* copy() const override = 0;

  // The base point: a line's point, a segment's start.
  AcGePoint2d pointOnLine() const { return base_; }
  AcGeVector2d direction() const;
  // The infinite line carrying this entity.
  void getLine(AcGeLine2d& line) const;
  // The line through p perpendicular to this one.
  void getPerpLine(const AcGePoint2d& p, AcGeLine2d& perpLine) const;
  bool isBounded() const { return bounded_; }

  bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& intPnt,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // The shared stretch of two collinear entities, as a new entity the caller
  // deletes (a segment when either is bounded). False, with null, when they are
  // not collinear or share at most one point.
  bool overlap(const AcGeLinearEnt2d& other, AcGeLinearEnt2d*& overlapped,
               const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGeLinearEnt2d& transformBy(const AcGeMatrix2d& m) override;
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getInterval(AcGeInterval& interval) const override;
  AcGePoint2d evalPoint(double param) const override { return base_ + dir_ * param; }
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = 1e-10) const override;
  bool hasStartPoint(AcGePoint2d& p) const override;
  bool hasEndPoint(AcGePoint2d& p) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override { return false; }
  AcGeLinearEnt2d& reverseParam() override;

 protected:
  AcGeLinearEnt2d(const AcGePoint2d& base, const AcGeVector2d& dir, bool bounded)
      : base_(base), dir_(dir), bounded_(bounded) {}
  AcGePoint2d base_;
  AcGeVector2d dir_;  // not normalised: for a segment, end - start
  bool bounded_;
};

class AcGeLine2d : public AcGeLinearEnt2d {
 public:
  AcGeLine2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis, false) {}
  AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& dir) : AcGeLinearEnt2d(point, dir, false) {}
  AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1, false) {}
  static const AcGeLine2d kXAxis;
  static const AcGeLine2d kYAxis;
  AcGe::EntityId type() const override { return AcGe::kLine2d; }
  AcGeLine2d* copy() const override { return new AcGeLine2d(*this); }
  AcGeLine2d& set(const AcGePoint2d& point, const AcGeVector2d& dir);
  AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2);
};

class AcGeLineSeg2d : public AcGeLinearEnt2d {
 public:
  AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis, true) {}
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : AcGeLinearEnt2d(start, end - start, true) {}
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGeVector2d& v) : AcGeLinearEnt2d(start, v, true) {}
  AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
  AcGeLineSeg2d* copy() const override { return new AcGeLineSeg2d(*this); }
  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);
  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGeVector2d& v);
  AcGePoint2d startPoint() const { return base_; }
  AcGePoint2d endPoint() const { return base_ + dir_; }
  AcGePoint2d midPoint() const { return base_ + dir_ * 0.5; }
  // The point (1 - blend) * start + blend * end.
  AcGePoint2d baryComb(double blend) const { return base_ + dir_ * blend; }
  // The perpendicular bisector.
  void getBisector(AcGeLine2d& line) const;
  using AcGeLinearEnt2d::length;
  double length() const { return dir_.length(); }
};

class AcGeLinearEnt3d : public AcGeCurve3d {
 public:
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLinearEnt3d || AcGeCurve3d::isKindOf(id); }
  AcGeLinearEnt3d* copy() const override = 0;

  AcGePoint3d pointOnLine() const { return base_; }
  AcGeVector3d direction() const;
  void getLine(AcGeLine3d& line) const;
  // The plane through p perpendicular to this line.
  void getPerpPlane(const AcGePoint3d& p, AcGePlane& plane) const;
  bool isBounded() const { return bounded_; }

  // Lines that do not lie in one plane (farther apart than the point tolerance) do not intersect.
  bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& intPnt,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGePlane& plane, AcGePoint3d& intPnt, const AcGeTol& tol = AcGeContext::gTol) const;
  bool overlap(const AcGeLinearEnt3d& other, AcGeLinearEnt3d*& overlapped,
               const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  // True when the line lies in the plane.
  bool isOn(const AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGeLinearEnt3d& transformBy(const AcGeMatrix3d& m) override;
  void getInterval(AcGeInterval& interval) const override;
  AcGePoint3d evalPoint(double param) const override { return base_ + dir_ * param; }
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = 1e-10) const override;
  bool hasStartPoint(AcGePoint3d& p) const override;
  bool hasEndPoint(AcGePoint3d& p) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override { return false; }
  AcGeLinearEnt3d& reverseParam() override;

 protected:
  AcGeLinearEnt3d(const AcGePoint3d& base, const AcGeVector3d& dir, bool bounded)
      : base_(base), dir_(dir), bounded_(bounded) {}
  AcGePoint3d base_;
  AcGeVector3d dir_;
  bool bounded_;
};

class AcGeLine3d : public AcGeLinearEnt3d {
 public:
  AcGeLine3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, false) {}
  AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& dir) : AcGeLinearEnt3d(point, dir, false) {}
  AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1, false) {}
  static const AcGeLine3d kXAxis;
  static const AcGeLine3d kYAxis;
  static const AcGeLine3d kZAxis;
  AcGe::EntityId type() const override { return AcGe::kLine3d; }
  AcGeLine3d* copy() const override { return new AcGeLine3d(*this); }
  AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& dir);
  AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2);
};

class AcGeLineSeg3d : public AcGeLinearEnt3d {
 public:
  AcGeLineSeg3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, true) {}
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : AcGeLinearEnt3d(start, end - start, true) {}
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGeVector3d& v) : AcGeLinearEnt3d(start, v, true) {}
  AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
  AcGeLineSeg3d* copy() const override { return new AcGeLineSeg3d(*this); }
  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);
  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGeVector3d& v);
  AcGePoint3d startPoint() const { return base_; }
  AcGePoint3d endPoint() const { return base_ + dir_; }
  AcGePoint3d midPoint() const { return base_ + dir_ * 0.5; }
  AcGePoint3d baryComb(double blend) const { return base_ + dir_ * blend; }
  // The plane of points equally far from both ends.
  void getBisector(AcGePlane& plane) const;
  using AcGeLinearEnt3d::length;
  double length() const { return dir_.length(); }
};
