// Mitred offsets of closed and open outlines with exact arcs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arx/planar/Offset.h"
#include "arx/planar/SetOps.h"

using namespace tarvel_planar;

namespace {

// Runs counter-clockwise as long as x0 < x1 and y0 < y1; the clockwise case is made by reversing
// it.
Ring rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A refusal is reported with its reason and the test goes on, because ASSERT_TRUE cannot be used
// in a function that returns a value. An outline that vanishes is a success with an empty shape,
// so checks for empty() below also need offsetClosed to have returned true.
Shape offset(const Ring& r, double d) {
  Shape out;
  std::string why;
  EXPECT_TRUE(offsetClosed(r, d, out, {}, &why)) << why;
  return out;
}

// The vertex may stand anywhere in the ring, so tests don't depend on where a result starts or
// which way it runs.
bool hasVertex(const Ring& r, double x, double y, double eps = 1e-9) {
  for (const Vertex& v : r)
    if (std::fabs(v.x - x) <= eps && std::fabs(v.y - y) <= eps) return true;
  return false;
}

// A rectangle of length l between two half circles of radius r, centred at the origin.
Ring stadium(double l, double r) {
  // A vertex's bulge belongs to the side that starts there: the second and fourth vertices open
  // the two half circles, the first and third the straight sides.
  return {{-l / 2, -r}, {l / 2, -r, 1.0}, {l / 2, r}, {-l / 2, r, 1.0}};
}

}  // namespace

TEST(PlanarOffset, SquareOutwardAndInwardEitherWay) {
  struct Case {
    const char* name;
    double d;
    double lo, hi;
  };
  const Case cases[] = {
      {"outward", 10, -10, 110},
      {"inward", -10, 10, 90},
      {"far outward", 1000, -1000, 1100},
  };
  // The sign of the distance means outward or inward whichever way the ring runs, so both
  // directions share one table of results.
  for (bool clockwise : {false, true}) {
    Ring sq = rect(0, 0, 100, 100);
    if (clockwise) reverse(sq);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (clockwise ? " (clockwise)" : ""));
      Shape out = offset(sq, c.d);
      ASSERT_EQ(out.size(), 1u);
      const Ring& r = out[0].outer;
      // Four vertices here and four corners found below leave no room for a stray vertex on a
      // side.
      EXPECT_EQ(r.size(), 4u);
      for (double x : {c.lo, c.hi})
        for (double y : {c.lo, c.hi}) EXPECT_TRUE(hasVertex(r, x, y)) << x << "," << y;
      EXPECT_NEAR(area(out), (c.hi - c.lo) * (c.hi - c.lo), 1e-6);
    }
  }
}

TEST(PlanarOffset, LShapeHasMitredCorners) {
  Ring l{{0, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 40}, {0, 40}};
  Shape out = offset(l, 5);
  ASSERT_EQ(out.size(), 1u);
  // The first pair fixes the element type as a pair of doubles, and the plain braces after it take
  // that type. The inner corner (20, 20) moves to (25, 25) outward and to (15, 15) inward.
  for (auto [x, y] : {std::pair{-5.0, -5.0}, {45, -5}, {45, 25}, {25, 25}, {25, 45}, {-5, 45}})
    EXPECT_TRUE(hasVertex(out[0].outer, x, y)) << x << "," << y;
  Shape in = offset(l, -5);
  ASSERT_EQ(in.size(), 1u);
  for (auto [x, y] : {std::pair{5.0, 5.0}, {35, 5}, {35, 15}, {15, 15}, {15, 35}, {5, 35}})
    EXPECT_TRUE(hasVertex(in[0].outer, x, y)) << x << "," << y;
}

TEST(PlanarOffset, ArcsStayConcentric) {
  const double l = 300, r = 50;
  struct Case {
    double d;
    double area;
  };
  // The straight sides keep their length of 300 and only the radius changes: 50 + 20 = 70 gives
  // two strips of 70 x 300 and a full circle of radius 70.
  for (const Case& c : {Case{20, 2 * 70 * l + kPi * 70 * 70}, Case{-20, 2 * 30 * l + kPi * 30 * 30}}) {
    SCOPED_TRACE(c.d);
    Shape out = offset(stadium(l, r), c.d);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(area(out), c.area, 1e-7);
    for (size_t i = 0; i < out[0].outer.size(); ++i) {
      Seg s = ringSeg(out[0].outer, i);
      if (s.isArc()) {
        EXPECT_NEAR(s.radius(), r + c.d, 1e-9);
      }
    }
  }
  // Radius 50 becomes 60 or 40, hence 3600 and 1600. Moved by 50 the circle shrinks to a point,
  // and by 60 the radius would pass zero; both must come back empty, not as a circle turned inside
  // out.
  Ring circle{{-50, 0, 1.0}, {50, 0, 1.0}};
  EXPECT_NEAR(area(offset(circle, 10)), kPi * 3600, 1e-7);
  EXPECT_NEAR(area(offset(circle, -10)), kPi * 1600, 1e-7);
  EXPECT_TRUE(offset(circle, -50).empty());
  EXPECT_TRUE(offset(circle, -60).empty());
}

TEST(PlanarOffset, CollapseSplitAndClose) {
  // A strip 20 wide vanishes when moved 10 or more inward.
  EXPECT_TRUE(offset(rect(0, 0, 100, 20), -10).empty());
  // At 15 the long sides have passed each other (y = 15 and y = 5), and the crossed outline must
  // not come back as a small rectangle.
  EXPECT_TRUE(offset(rect(0, 0, 100, 20), -15).empty());
  EXPECT_NEAR(area(offset(rect(0, 0, 100, 20), -5)), 90 * 10, 1e-7);
  // Two rooms joined by a neck 20 wide fall apart when moved 15 inward.
  Ring dumbbell{{0, 0}, {100, 0}, {100, 40}, {150, 40}, {150, 0}, {250, 0},
                {250, 100}, {150, 100}, {150, 60}, {100, 60}, {100, 100}, {0, 100}};
  // The neck spans y = 40 to 60, so its sides cross when each moves 15, while each room of 100
  // keeps a square of 70.
  Shape split = offset(dumbbell, -15);
  ASSERT_EQ(split.size(), 2u);
  EXPECT_NEAR(area(split), 2 * 70 * 70, 1e-6);
  // A slot 10 wide closes when the outline moves 10 outward.
  Ring slotted{{0, 0}, {100, 0}, {100, 100}, {55, 100}, {55, 30}, {45, 30}, {45, 100}, {0, 100}};
  // The slot's walls at x = 45 and 55 each move 10 and overlap, so neither a notch nor a hole may
  // remain of it: the result is the full square of 120.
  Shape closed = offset(slotted, 10);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_TRUE(closed[0].holes.empty());
  EXPECT_NEAR(area(closed), 120 * 120, 1e-6);
  // A triangle moved inward stays a triangle of the smaller inradius.
  const double s3 = std::sqrt(3.0);
  Ring tri{{0, 0}, {60, 0}, {30, 30 * s3}};
  double inr = 60 / (2 * s3);
  Shape t = offset(tri, -5);
  ASSERT_EQ(t.size(), 1u);
  // All sides move by the same 5, so the triangle scales by its inradius: 12.32 / 17.32 is about
  // 0.711, and the area falls by the square of that, to about 789.
  double k = (inr - 5) / inr;
  EXPECT_NEAR(area(t), k * k * 0.25 * s3 * 3600, 1e-7);
}

TEST(PlanarOffset, SpikesAreCutSquare) {
  // The tip at (200, 0) turns back by more than π - 0.087: no mitre 20 times the distance out.
  Ring spike{{0, -10}, {200, -1}, {200, 1}, {0, 10}};
  Shape out = offset(spike, 5);
  ASSERT_EQ(out.size(), 1u);
  // The short end side at x = 200 should stop at x = 205. Had the two long sides been run on until
  // they met, the tip would lie near x = 333.
  Box b = box(out[0].outer);
  EXPECT_LT(b.maxX, 206.0);
  EXPECT_GT(b.maxX, 204.0);
}

TEST(PlanarOffset, BadRingIsRefused) {
  // The unit square is a marker: its area is checked after the refusal to show that out was left
  // alone.
  Shape out{Polygon{rect(0, 0, 1, 1), {}}};
  std::string why;
  EXPECT_FALSE(offsetClosed({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 1, out, {}, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_NEAR(area(out), 1, 1e-12);
  // Two vertices joined by straight sides enclose nothing, though two joined by arcs make a valid
  // circle.
  EXPECT_FALSE(offsetClosed({{0, 0}, {10, 0}}, 1, out));
}

TEST(PlanarOffset, OpenPath) {
  struct Case {
    const char* name;
    std::vector<Vertex> path;
    double d;
    std::vector<Pt> expect;
  };
  // Positive distances move to the left of travel, negative ones to the right, and the ends move
  // square to their own sides. In the last case the chamfer is 7.07 long, but a move of 20 takes
  // 20 * tan(22.5°) = 8.28 off each of its ends, so its neighbours meet directly at (85, 20).
  const Case cases[] = {
      {"left", {{0, 0}, {100, 0}, {100, 100}}, 10, {Pt(0, 10), Pt(90, 10), Pt(90, 100)}},
      {"right", {{0, 0}, {100, 0}, {100, 100}}, -10, {Pt(0, -10), Pt(110, -10), Pt(110, 100)}},
      {"collinear run keeps its vertex", {{0, 0}, {50, 0}, {100, 0}}, 5, {Pt(0, 5), Pt(50, 5), Pt(100, 5)}},
      {"short chamfer vanishes", {{0, 0}, {100, 0}, {105, 5}, {105, 100}}, 20, {Pt(0, 20), Pt(85, 20), Pt(85, 100)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vertex> out;
    ASSERT_TRUE(offsetOpen(c.path, c.d, out));
    // Must stop the test on a mismatch, as the loop below indexes both lists by one counter.
    ASSERT_EQ(out.size(), c.expect.size());
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_NEAR(out[i].x, c.expect[i].x, 1e-9) << i;
      EXPECT_NEAR(out[i].y, c.expect[i].y, 1e-9) << i;
    }
  }
  // An arc moved towards its centre keeps its included angle.
  std::vector<Vertex> arc{{100, 0, std::tan(kPi / 8)}, {0, 100}};
  std::vector<Vertex> out;
  ASSERT_TRUE(offsetOpen(arc, 10, out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(out[0].x, 90, 1e-9);
  EXPECT_NEAR(out[1].y, 90, 1e-9);
  // The bulge is the tangent of a quarter of the included angle, so it stays the same while the
  // radius goes from 100 to 90.
  EXPECT_NEAR(out[0].bulge, std::tan(kPi / 8), 1e-12);
  // Two equal points give no direction to move away from.
  EXPECT_FALSE(offsetOpen({{1, 1}, {1, 1}}, 5, out));
}
