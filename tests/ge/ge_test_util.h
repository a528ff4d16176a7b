/*
 * Prints points in round brackets and vectors in angle brackets, so that a failed Near reports
 * both values readably. Near takes two values of one type whose difference has a length().
 */
#pragma once
// Comparisons for geometry values in the ge tests.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "arx/ge/AcGe.h"

inline std::ostream& operator<<(std::ostream& os, const AcGePoint3d& p) {
  return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const AcGeVector3d& v) {
  return os << "<" << v.x << ", " << v.y << ", " << v.z << ">";
}
inline std::ostream& operator<<(std::ostream& os, const AcGePoint2d& p) { return os << "(" << p.x << ", " << p.y << ")"; }
inline std::ostream& operator<<(std::ostream& os, const AcGeVector2d& v) {
  return os << "<" << v.x << ", " << v.y << ">";
}

template <class T>
::testing::AssertionResult Near(const T& actual, const T& expected, double tol = 1e-9) {
  // A NaN coordinate makes this comparison false, so it is reported as a failure.
  if ((actual - expected).length() <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}
