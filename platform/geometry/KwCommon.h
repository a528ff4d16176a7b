#pragma once
// Tolerant comparisons of the CAD geometry library.
//
// CompareDbl(a, b) is a three-way compare: 0 when |a - b| <= tol, else -1 when
// a < b and 1 when a > b. The default tolerance is 1e-6, so a bulge of 1e-7
// compares equal to 0 (a straight segment). IsZero(v, tol) is |v| <= tol with
// the tolerance given.
//
// Compare(p, q, tol) of two points: 0 when they coincide (distance <= tol,
// default 1e-6), else the order of x, then y, then z (each by CompareDbl with
// tol). Callers that ask whether two points coincide test the result against 0.
#include "arx/ge/AcGe.h"

namespace kwcommon {

constexpr double kDefaultTol = 1e-6;

int CompareDbl(double a, double b, double tol = kDefaultTol);
bool IsZero(double value, double tol = kDefaultTol);
int Compare(const AcGePoint3d& p, const AcGePoint3d& q, double tol = kDefaultTol);
int Compare(const AcGePoint2d& p, const AcGePoint2d& q, double tol = kDefaultTol);

}  // namespace kwcommon
