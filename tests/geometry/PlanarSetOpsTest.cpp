// Set operations on exact areas: results keep their arcs, areas are exact,
// bad input is refused and cover and contact tests honour their tolerance.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/planar/SetOps.h"

using namespace tarvel_planar;

namespace {

Ring rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
// Starts at the leftmost point and runs counter-clockwise, lower half first. The two joints at (cx
// - r, cy) and (cx + r, cy) are real vertices and show up in the results below.
Ring circle(double cx, double cy, double r) { return {{cx - r, cy, 1.0}, {cx + r, cy, 1.0}}; }
// Makes a shape of one ring and measures nothing; the measured area is written tarvel_planar::area
// in this file.
Shape area(const Ring& r) { return shapeOf(r); }

// A refusal is reported with its reason and the test goes on, so a wrong result may be followed by
// further failures from the same case.
Shape run(const Shape& a, const Shape& b, BoolOp op) {
  Shape out;
  std::string why;
  EXPECT_TRUE(combine(a, b, op, out, &why)) << why;
  return out;
}

int arcCount(const Ring& r) {
  int n = 0;
  for (size_t i = 0; i < r.size(); ++i) n += ringSeg(r, i).isArc() ? 1 : 0;
  return n;
}

// Every arc of the result lies on the circle about (cx, cy) of radius r.
void expectArcsOn(const Ring& ring, double cx, double cy, double r) {
  // Passes when the ring has no arcs at all, so the tests using it also look at arcCount.
  for (size_t i = 0; i < ring.size(); ++i) {
    Seg s = ringSeg(ring, i);
    if (!s.isArc()) continue;
    EXPECT_NEAR(s.center().x, cx, 1e-7);
    EXPECT_NEAR(s.center().y, cy, 1e-7);
    EXPECT_NEAR(s.radius(), r, 1e-7);
  }
}

}  // namespace

TEST(PlanarSetOps, AreasAreExact) {
  const double r = 1000;
  // Two equal circle segments: with radius 10 and centres 10 apart, the half angle is acos(5 / 10)
  // = 60°, and the lens measures 209.44 - 86.60, about 122.84.
  const double lens = 2 * 100 * std::acos(0.5) - 5 * std::sqrt(300.0);
  struct Case {
    const char* name;
    Shape a, b;
    BoolOp op;
    double area;
    size_t pieces;
  };
  // Several pairs share part of their outline. Squares with a common edge unite into one piece,
  // but their intersection has no area and must be empty. The half disk runs along the circle's
  // own lower arc, so that stretch has to be treated as shared and not as crossings. The band
  // takes 2(r² asin(h / r) + h√(r² - h²)) with h = 10 and r = 100, which leaves a cap above and
  // one below.
  const Case cases[] = {
      {"overlapping squares united", area(rect(0, 0, 10, 10)), area(rect(5, 5, 15, 15)), BoolOp::Unite, 175, 1},
      {"disjoint squares united", area(rect(0, 0, 10, 10)), area(rect(20, 0, 30, 10)), BoolOp::Unite, 200, 2},
      {"squares sharing an edge united", area(rect(0, 0, 10, 10)), area(rect(10, 0, 20, 10)), BoolOp::Unite, 200, 1},
      {"overlapping squares intersected", area(rect(0, 0, 10, 10)), area(rect(5, 5, 15, 15)), BoolOp::Intersect, 25,
       1},
      {"squares touching intersected", area(rect(0, 0, 10, 10)), area(rect(10, 0, 20, 10)), BoolOp::Intersect, 0, 0},
      {"lens of two circles", area(circle(0, 0, 10)), area(circle(10, 0, 10)), BoolOp::Intersect, lens, 1},
      {"hole cut from a square", area(rect(0, 0, 10000, 8000)), area(circle(5000, 4000, r)), BoolOp::Subtract,
       80e6 - kPi * r * r, 1},
      {"well half outside the building", area(rect(0, 0, 10000, 8000)), area(circle(10000, 4000, r)),
       BoolOp::Subtract, 80e6 - kPi * r * r / 2, 1},
      {"square well across a corner", area(rect(0, 0, 10000, 8000)), area(rect(9000, 7000, 11000, 9000)),
       BoolOp::Subtract, 80e6 - 1e6, 1},
      {"well wholly outside", area(rect(0, 0, 10000, 8000)), area(circle(20000, 4000, r)), BoolOp::Subtract, 80e6, 1},
      {"circle minus the lower half disk sharing its arc", area(circle(0, 0, 100)),
       area({{-100, 0, 1.0}, {100, 0, 0.0}}), BoolOp::Subtract, kPi * 1e4 / 2, 1},
      {"circle cut through by a band", area(circle(0, 0, 100)), area(rect(-200, -10, 200, 10)), BoolOp::Subtract,
       kPi * 1e4 - (2 * 1e4 * std::asin(0.1) + 2 * 10 * std::sqrt(1e4 - 100)), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape out = run(c.a, c.b, c.op);
    // The tolerance is relative above an area of 1: 0.08 for the building of 80e6, 2e-7 for an
    // area of 200.
    EXPECT_NEAR(tarvel_planar::area(out), c.area, 1e-9 * std::max(1.0, c.area));
    EXPECT_EQ(out.size(), c.pieces);
  }
}

TEST(PlanarSetOps, ResultsKeepExactArcs) {
  // A circle united with a far square comes back as the two half arcs it was.
  Shape u = run(area(circle(0, 0, 50)), area(rect(200, 0, 210, 10)), BoolOp::Unite);
  ASSERT_EQ(u.size(), 2u);
  // The order of the pieces isn't relied on: the square is recognised by having no arcs and passed
  // over.
  for (const Polygon& p : u) {
    if (arcCount(p.outer) == 0) continue;
    EXPECT_EQ(p.outer.size(), 2u);
    expectArcsOn(p.outer, 0, 0, 50);
  }
  // The hole of a well keeps its circle; the cut of a half-outside well its arc.
  Shape hole = run(area(rect(0, 0, 10000, 8000)), area(circle(5000, 4000, 1000)), BoolOp::Subtract);
  ASSERT_EQ(hole.size(), 1u);
  ASSERT_EQ(hole[0].holes.size(), 1u);
  EXPECT_EQ(arcCount(hole[0].holes[0]), 2);
  expectArcsOn(hole[0].holes[0], 5000, 4000, 1000);
  Shape cut = run(area(rect(0, 0, 10000, 8000)), area(circle(10000, 4000, 1000)), BoolOp::Subtract);
  ASSERT_EQ(cut.size(), 1u);
  // The circle came as two half arcs meeting at (9000, 4000): both halves stay.
  EXPECT_EQ(arcCount(cut[0].outer), 2);
  // Four corners of the rectangle, the two points where the circle meets the edge, and the joint
  // of its half arcs.
  EXPECT_EQ(cut[0].outer.size(), 7u);
  expectArcsOn(cut[0].outer, 10000, 4000, 1000);
  // The corners where the arc meets the edge are exact.
  bool top = false, bottom = false;
  // The circle of radius 1000 about (10000, 4000) meets the edge x = 10000 at y = 3000 and y =
  // 5000.
  for (const Vertex& v : cut[0].outer) {
    top = top || (std::fabs(v.x - 10000) < 1e-9 && std::fabs(v.y - 5000) < 1e-9);
    bottom = bottom || (std::fabs(v.x - 10000) < 1e-9 && std::fabs(v.y - 3000) < 1e-9);
  }
  EXPECT_TRUE(top && bottom);
}

TEST(PlanarSetOps, OrientationOfResults) {
  Shape out = run(area(rect(0, 0, 100, 100)), area(rect(40, 40, 60, 60)), BoolOp::Subtract);
  ASSERT_EQ(out.size(), 1u);
  // Outer rings come out counter-clockwise and holes clockwise, so signed areas add up to the net
  // area.
  EXPECT_GT(signedArea(out[0].outer), 0);
  ASSERT_EQ(out[0].holes.size(), 1u);
  EXPECT_LT(signedArea(out[0].holes[0]), 0);
  // Clockwise input gives the same answer.
  Ring cw = rect(0, 0, 100, 100);
  reverse(cw);
  Shape again = run(area(cw), area(rect(40, 40, 60, 60)), BoolOp::Subtract);
  EXPECT_NEAR(tarvel_planar::area(again), 9600, 1e-9);
}

TEST(PlanarSetOps, BadInputIsRefusedAndChangesNothing) {
  // The sides cross at (5, 5), so the ring has no clear inside.
  Shape bowtie{Polygon{{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}}};
  Shape out = area(rect(1, 1, 2, 2));
  std::string why;
  EXPECT_FALSE(combine(area(rect(0, 0, 10, 10)), bowtie, BoolOp::Subtract, out, &why));
  // The message has to say which operand was bad, since the first one here is sound.
  EXPECT_NE(why.find("second operand"), std::string::npos) << why;
  EXPECT_NEAR(tarvel_planar::area(out), 1.0, 1e-12);
  EXPECT_FALSE(isSimple(bowtie[0].outer));
  EXPECT_TRUE(isSimple(rect(0, 0, 1, 1)));
  EXPECT_TRUE(isSimple(circle(0, 0, 1)));
  // Three points on one line make a ring that folds back over itself. The circle above is simple
  // with only two vertices because its sides are arcs.
  EXPECT_FALSE(isSimple({{0, 0}, {1, 0}, {2, 0}}));
}

TEST(PlanarSetOps, EmptyOperands) {
  Shape sq = area(rect(0, 0, 10, 10));
  // Uniting with nothing gives the other operand, intersecting with nothing gives nothing, and
  // subtracting nothing leaves the first operand whole.
  EXPECT_NEAR(tarvel_planar::area(run(Shape{}, sq, BoolOp::Unite)), 100, 1e-9);
  EXPECT_TRUE(run(Shape{}, sq, BoolOp::Intersect).empty());
  EXPECT_NEAR(tarvel_planar::area(run(sq, Shape{}, BoolOp::Subtract)), 100, 1e-9);
}

TEST(PlanarSetOps, UniteAll) {
  // The first and last rectangles don't touch and are joined only through the second, so all three
  // must end as one strip of 20 x 10, with the circle as the other piece.
  std::vector<Shape> parts{area(rect(0, 0, 10, 10)), area(rect(5, 0, 15, 10)), area(circle(100, 100, 5)),
                           area(rect(14, 0, 20, 10))};
  Shape out;
  ASSERT_TRUE(uniteAll(parts, out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(tarvel_planar::area(out), 200 + 25 * kPi, 1e-9);
}

TEST(PlanarSetOps, Covers) {
  Shape outer = area(rect(0, 0, 100, 100));
  struct Case {
    const char* name;
    Shape inner;
    double tol;
    bool covered;
  };
  // The tolerance is how far the inner shape may stick out: 0.5 passes with 1 and 2 does not.
  // Touching the border from inside is still covered, even at zero tolerance. An empty inner shape
  // counts as not covered, so callers can't take true for granted when there is nothing to test.
  const Case cases[] = {
      {"inside", area(rect(10, 10, 20, 20)), 1e-6, true},
      {"itself", area(rect(0, 0, 100, 100)), 1e-6, true},
      {"sharing an edge from inside", area(rect(0, 0, 50, 50)), 0.0, true},
      {"sticking out by 0.5 with tolerance 1", area(rect(50, 50, 100.5, 60)), 1.0, true},
      {"sticking out by 2 with tolerance 1", area(rect(50, 50, 102, 60)), 1.0, false},
      {"crossing", area(rect(90, 90, 110, 110)), 1e-6, false},
      {"outside", area(rect(200, 200, 210, 210)), 1e-6, false},
      {"circle touching the sides from inside", area(circle(50, 50, 50)), 1e-6, true},
      {"nothing", Shape{}, 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(covers(outer, c.inner, c.tol), c.covered);
  }
  // A circle covers itself and its inscribed square, not its bounding square.
  Shape disk = area(circle(0, 0, 1000));
  EXPECT_TRUE(covers(disk, disk, 0.0));
  // The corners of the inscribed square lie exactly on the circle, as h√2 = 1000, and must pass
  // with no tolerance. The corners of the bounding square lie about 414 outside.
  const double h = 1000 / std::sqrt(2.0);
  EXPECT_TRUE(covers(disk, area(rect(-h, -h, h, h)), 0.0));
  EXPECT_FALSE(covers(disk, area(rect(-1000, -1000, 1000, 1000)), 1.0));
  // A hole is not covered ground.
  Shape ring = run(outer, area(rect(40, 40, 60, 60)), BoolOp::Subtract);
  // The inner square lies wholly within the hole, so no borders cross, and a test of the outer
  // ring alone would wrongly accept it.
  EXPECT_FALSE(covers(ring, area(rect(45, 45, 55, 55)), 1e-6));
  EXPECT_TRUE(covers(ring, area(rect(5, 5, 35, 35)), 1e-6));
}

TEST(PlanarSetOps, Intersects) {
  Shape a = area(rect(0, 0, 10, 10));
  struct Case {
    const char* name;
    Shape b;
    double tol;
    bool meets;
  };
  // Touching is enough, even at a single corner with zero tolerance, unlike BoolOp::Intersect,
  // which gives an empty shape for squares that share only an edge. The small square inside shows
  // that comparing borders isn't sufficient, as none of them meet.
  const Case cases[] = {
      {"overlapping", area(rect(5, 5, 15, 15)), 0.0, true},
      {"sharing an edge", area(rect(10, 0, 20, 10)), 0.0, true},
      {"touching at a corner", area(rect(10, 10, 20, 20)), 0.0, true},
      {"0.5 apart, tolerance 0.1", area(rect(10.5, 0, 20, 10)), 0.1, false},
      {"0.5 apart, tolerance 1", area(rect(10.5, 0, 20, 10)), 1.0, true},
      {"inside", area(rect(2, 2, 3, 3)), 0.0, true},
      {"circle touching the side", area(circle(15, 5, 5)), 0.0, true},
      {"far", area(rect(100, 100, 110, 110)), 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(intersects(a, c.b, c.tol), c.meets);
  }
}

TEST(PlanarSetOps, DropThin) {
  Shape s = area(rect(0, 0, 100, 100));
  // This strip is 1.5 wide and must go at a limit of 1.0, so the limit is not simply the smallest
  // width that is kept.
  Shape sliver = area(rect(200, 0, 300, 1.5));
  s.push_back(sliver[0]);
  dropThin(s, 1.0);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(tarvel_planar::area(s), 1e4, 1e-9);
}

TEST(PlanarSetOps, FarFromTheOrigin) {
  // Survey coordinates: the same well on the same building edge, 1e8 away.
  const double x0 = 1.2e8, y0 = -3.4e8, r = 1000;
  Shape out = run(area(rect(x0, y0, x0 + 10000, y0 + 8000)), area(circle(x0 + 10000, y0 + 4000, r)), BoolOp::Subtract);
  ASSERT_EQ(out.size(), 1u);
  // The allowance here is 80, where the same cut near the origin is held to 0.08.
  EXPECT_NEAR(tarvel_planar::area(out), 80e6 - kPi * r * r / 2, 1e-6 * 80e6);
  expectArcsOn(out[0].outer, x0 + 10000, y0 + 4000, r);
  EXPECT_EQ(arcCount(out[0].outer), 2);
  // A small piece is not taken for a sliver there.
  Shape small = run(area(rect(x0, y0, x0 + 10, y0 + 10)), area(rect(x0 + 9, y0 + 9, x0 + 20, y0 + 20)), BoolOp::Intersect);
  ASSERT_EQ(small.size(), 1u);
  EXPECT_NEAR(tarvel_planar::area(small), 1.0, 1e-6);
}
