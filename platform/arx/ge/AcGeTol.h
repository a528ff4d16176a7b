#pragma once
// Tolerances of the geometry library and its global context.
//
// equalPoint: two points closer than this are equal.
// equalVector: two vectors whose difference is shorter than this are equal; also
// the bound for "zero length", "parallel" (length of the cross product of the
// unit vectors) and "perpendicular" (dot product of the unit vectors).
// Both default to 1e-10.
#include "arx/acadstd.h"

class AcGeTol {
 public:
  constexpr AcGeTol() = default;
  constexpr AcGeTol(double equalPoint, double equalVector) : equalPoint_(equalPoint), equalVector_(equalVector) {}
  double equalPoint() const { return equalPoint_; }
  double equalVector() const { return equalVector_; }
  void setEqualPoint(double val) { equalPoint_ = val; }
  void setEqualVector(double val) { equalVector_ = val; }

 private:
  double equalPoint_ = 1e-10;
  double equalVector_ = 1e-10;
};

struct AcGeContext {
  // The tolerance every call uses by default. Changing it affects the whole process.
  static AcGeTol gTol;
};

namespace AcGe {
enum ErrorCondition {
  kOk = 0,
  k0This,
  k0Arg1,
  k0Arg2,
  kPerpendicularArg1Arg2,
  kEqualArg1Arg2,
  kEqualArg1Arg3,
  kEqualArg2Arg3,
  kLinearlyDependentArg1Arg2Arg3,
  kArg1TooBig,
  kArg1OnThis,
  kArg1InsideThis,
  kNonCoplanarGeometry,
  kDegenerateGeometry,
  kSingularPoint
};

// Kinds of curves, as type() answers them.
enum EntityId {
  kEntity2d,
  kEntity3d,
  kCurve2d,
  kCurve3d,
  kLinearEnt2d,
  kLinearEnt3d,
  kLine2d,
  kLine3d,
  kLineSeg2d,
  kLineSeg3d,
  kCircArc2d,
  kCircArc3d,
  kPlanarEnt,
  kPlane
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kHalfPi = 0.5 * kPi;
}  // namespace AcGe

typedef AcGe::ErrorCondition AcGeError;
