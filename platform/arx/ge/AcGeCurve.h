#pragma once
// Abstract geometric entities and curves in 2D and 3D.
//
// Every curve has a parameter: lines run along their direction vector from
// their base point, segments run from 0 at the start to 1 at the end, circular
// arcs run over their angles (from the start angle to the end angle, in the
// arc's own sense of turning). Lengths and closest points are exact.
// copy() returns a new object the caller deletes.
#include "arx/ge/AcGeInterval.h"
#include "arx/ge/AcGeMatrix.h"

class AcGeEntity2d {
 public:
  virtual ~AcGeEntity2d() = default;
  virtual AcGe::EntityId type() const = 0;
  virtual bool isKindOf(AcGe::EntityId id) const = 0;
  virtual AcGeEntity2d* copy() const = 0;
  virtual AcGeEntity2d& transformBy(const AcGeMatrix2d& m) = 0;
  virtual bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
};

class AcGeCurve2d : public AcGeEntity2d {
 public:
  bool isKindOf(AcGe::EntityId id) const override {
    return id == AcGe::kEntity2d || id == AcGe::kCurve2d || id == type();
  }
  AcGeCurve2d* copy() const override = 0;
  virtual void getInterval(AcGeInterval& interval) const = 0;
  virtual AcGePoint2d evalPoint(double param) const = 0;
  // The parameter of the point of the curve closest to p.
  virtual double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  double distanceTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return closestPointTo(p, tol).distanceTo(p);
  }
  // Arc length between two parameters (order does not matter).
  virtual double length(double fromParam, double toParam, double tol = 1e-10) const = 0;
  // False for a curve without a start (end) point, such as an infinite line.
  virtual bool hasStartPoint(AcGePoint2d& p) const = 0;
  virtual bool hasEndPoint(AcGePoint2d& p) const = 0;
  virtual bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGeCurve2d& reverseParam() = 0;
};

class AcGeEntity3d {
 public:
  virtual ~AcGeEntity3d() = default;
  virtual AcGe::EntityId type() const = 0;
  virtual bool isKindOf(AcGe::EntityId id) const = 0;
  virtual AcGeEntity3d* copy() const = 0;
  virtual AcGeEntity3d& transformBy(const AcGeMatrix3d& m) = 0;
  virtual bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
};

class AcGeCurve3d : public AcGeEntity3d {
 public:
  bool isKindOf(AcGe::EntityId id) const override {
    return id == AcGe::kEntity3d || id == AcGe::kCurve3d || id == type();
  }
  AcGeCurve3d* copy() const override = 0;
  virtual void getInterval(AcGeInterval& interval) const = 0;
  virtual AcGePoint3d evalPoint(double param) const = 0;
  virtual double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return closestPointTo(p, tol).distanceTo(p);
  }
  virtual double length(double fromParam, double toParam, double tol = 1e-10) const = 0;
  virtual bool hasStartPoint(AcGePoint3d& p) const = 0;
  virtual bool hasEndPoint(AcGePoint3d& p) const = 0;
  virtual bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGeCurve3d& reverseParam() = 0;
};
