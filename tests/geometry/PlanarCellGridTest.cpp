// The grid that finds an earlier point near a point: neighbours across cell
// edges are found, and coordinates far beyond what cell numbers can hold (or
// not finite) still file and find their points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "arx/planar/CellGrid.h"

using tarvel_planar::CellGrid;

namespace {

using P = std::pair<double, double>;

const P* nearest(const CellGrid<P>& grid, double x, double y, double tol) {
  return grid.find(x, y, [&](const P& p) { return std::hypot(p.first - x, p.second - y) <= tol; });
}

}  // namespace

TEST(PlanarCellGrid, FindsNeighboursAcrossCellEdgesAndNothingFarther) {
  CellGrid<P> grid(1.0);
  grid.insert(0.99, 0.99, {0.99, 0.99});
  ASSERT_NE(nearest(grid, 1.01, 1.01, 1.0), nullptr) << "in the next cell, diagonally";
  EXPECT_EQ(*nearest(grid, 1.01, 1.01, 1.0), P(0.99, 0.99));
  EXPECT_EQ(nearest(grid, 2.5, 0.99, 1.0), nullptr);
  EXPECT_EQ(nearest(grid, -0.5, 0.99, 1.0), nullptr) << "found in range but too far by the caller's test";
}

TEST(PlanarCellGrid, CoordinatesBeyondTheCellNumbersAreHeldAtTheLimit) {
  CellGrid<P> fine(1e-6);
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const auto limit = static_cast<long long>(CellGrid<P>::kLimit);
  struct Case {
    double v;
    long long cell;
  };
  const Case cases[] = {{1e300, limit}, {inf, limit}, {9.3e12, limit}, {-1e300, -limit}, {-inf, -limit},
                        {nan, -limit},  {2.5e-6, 2},  {-2.5e-6, -3}};
  for (const Case& c : cases) EXPECT_EQ(fine.cell(c.v), c.cell) << c.v;

  // Points where cell numbers times the key factors leave the signed range,
  // and points held at the limit: each finds what is near it and nothing else.
  const P far[] = {{2e11, -3e11}, {1e13, 1e13}, {-1e14, 5e13}, {1e300, 1e300}, {-1e300, 1e300}};
  CellGrid<P> grid(1.0);
  for (const P& p : far) grid.insert(p.first, p.second, p);
  for (const P& p : far) {
    const P* found = nearest(grid, p.first, p.second, 1.0);
    ASSERT_NE(found, nullptr) << p.first;
    EXPECT_EQ(*found, p);
  }
  EXPECT_EQ(nearest(grid, 2e11 + 50, -3e11, 1.0), nullptr);
}
