#pragma once
// What the offset suites share: vertex lists compared within a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/DrawingTest.h"

namespace offsettest {

using testsupport::V;
using testsupport::polyline;
using testsupport::verts;

constexpr double kTol = 1e-6;
// The bulge of a counter-clockwise quarter circle.
const double kQuarter = std::tan(M_PI / 8.0);

inline std::string describe(const std::vector<V>& vs) {
  std::ostringstream s;
  for (const V& v : vs) s << "(" << v.x << "," << v.y << " b" << v.bulge << ") ";
  return s.str();
}

// The vertices, bulges and closed flag of `pl` are `expected` and `closed`.
inline ::testing::AssertionResult hasShape(const AcDbPolyline& pl, const std::vector<V>& expected, bool closed) {
  const std::vector<V> got = verts(pl);
  bool same = got.size() == expected.size() && pl.closed() == closed;
  for (size_t i = 0; same && i < got.size(); ++i)
    same = std::fabs(got[i].x - expected[i].x) <= kTol && std::fabs(got[i].y - expected[i].y) <= kTol &&
           std::fabs(got[i].bulge - expected[i].bulge) <= kTol;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << describe(got) << (pl.closed() ? "closed" : "open")
                                       << "\nexpected " << describe(expected) << (closed ? "closed" : "open");
}

}  // namespace offsettest
