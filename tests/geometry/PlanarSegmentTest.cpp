// Exact segment geometry under regions and areas: arcs from bulges, closest
// points, areas, intersections and point location.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/planar/Shape.h"

using namespace tarvel_planar;

namespace {

constexpr double kEps = 1e-9;

// Failures are reported at these lines and not at the caller's, so callers that loop over cases
// name each one with SCOPED_TRACE.
void expectNear(const Pt& p, double x, double y, double eps = kEps) {
  EXPECT_NEAR(p.x, x, eps);
  EXPECT_NEAR(p.y, y, eps);
}

}  // namespace

TEST(PlanarSegment, ArcFromBulge) {
  struct Case {
    const char* name;
    Seg s;
    double cx, cy, r, length;
  };
  // A bulge is the tangent of a quarter of the included angle, positive for counter-clockwise: 90°
  // / 4 is π/8, and the 270° case below uses 3π/8.
  const double q = std::tan(kPi / 8);  // a quarter circle
  const Case cases[] = {
      {"ccw half circle", Seg(Pt(0, 0), Pt(2, 0), 1.0), 1, 0, 1, kPi},
      {"cw half circle", Seg(Pt(0, 0), Pt(2, 0), -1.0), 1, 0, 1, kPi},
      {"ccw quarter", Seg(Pt(10, 0), Pt(0, 10), q), 0, 0, 10, 5 * kPi},
      {"cw quarter", Seg(Pt(0, 10), Pt(10, 0), -q), 0, 0, 10, 5 * kPi},
      {"ccw three quarters", Seg(Pt(10, 0), Pt(0, -10), std::tan(3 * kPi / 8)), 0, 0, 10, 15 * kPi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The centre and radius below mean something only for an arc, so a straight segment ends the
    // test here.
    ASSERT_TRUE(c.s.isArc());
    expectNear(c.s.center(), c.cx, c.cy);
    EXPECT_NEAR(c.s.radius(), c.r, kEps);
    EXPECT_NEAR(c.s.length(), c.length, 1e-9);
    // Every point along it lies on the circle, and its middle is halfway round.
    for (double t : {0.0, 0.25, 0.5, 1.0}) EXPECT_NEAR(dist(c.s.pointAt(t), c.s.center()), c.r, kEps);
    // The sweep is signed, so this holds both ways round. For the first case the start angle is π
    // and the sweep π, giving 3π/2 and the middle (1, -1).
    double m = c.s.sweep() / 2 + c.s.startAngle();
    expectNear(c.s.mid(), c.cx + c.r * std::cos(m), c.cy + c.r * std::sin(m));
  }
  // A ccw half circle from (0,0) to (2,0) passes below the chord.
  expectNear(Seg(Pt(0, 0), Pt(2, 0), 1.0).mid(), 1, -1);
  expectNear(Seg(Pt(0, 0), Pt(2, 0), -1.0).mid(), 1, 1);
}

TEST(PlanarSegment, StraightBelowThreshold) {
  // As in a lightweight polyline, a bulge of 1e-6 or less is straight.
  for (double b : {1e-7, 1e-6, -1e-6}) {
    Seg s(Pt(0, 0), Pt(10, 0), b);
    EXPECT_FALSE(s.isArc()) << b;
    // A true arc with a bulge of 1e-6 would be about 7e-12 longer than its chord of 10.
    // EXPECT_DOUBLE_EQ is finer than that, so it tells the chord from a very flat arc.
    EXPECT_DOUBLE_EQ(s.length(), 10.0);
    EXPECT_DOUBLE_EQ(s.areaTerm(), 0.0);
  }
  EXPECT_TRUE(Seg(Pt(0, 0), Pt(10, 0), 2e-6).isArc());
  // A zero-length segment is never an arc, whatever its bulge.
  EXPECT_FALSE(Seg(Pt(1, 1), Pt(1, 1), 1.0).isArc());
}

TEST(PlanarSegment, TangentsFollowTravel) {
  Seg ccw(Pt(0, 0), Pt(2, 0), 1.0);  // under the chord, turning left
  expectNear(ccw.tangentAt(0), 0, -1);
  expectNear(ccw.tangentAt(1), 0, 1);
  Seg cw(Pt(0, 0), Pt(2, 0), -1.0);
  expectNear(cw.tangentAt(0), 0, 1);
  expectNear(cw.tangentAt(1), 0, -1);
  // The tangent has unit length whatever the segment's length: a side 5 long gives (0, 1).
  expectNear(Seg(Pt(0, 0), Pt(0, 5)).tangentAt(0.3), 0, 1);
}

TEST(PlanarSegment, ClosestPoint) {
  Seg arc(Pt(10, 0), Pt(0, 10), std::tan(kPi / 8));  // quarter circle about the origin
  struct Case {
    Pt p;
    double x, y;
  };
  const double h = 10 / std::sqrt(2.0);
  // Where the projection onto the circle falls outside the span, the nearer end wins: (-1, -10) is
  // 14.9 from (10, 0) and 20.0 from (0, 10).
  const Case cases[] = {
      {Pt(20, 20), h, h},     // radial projection inside the span
      {Pt(1, 1), h, h},       // from inside the circle
      {Pt(20, -5), 10, 0},    // beyond the start
      {Pt(-3, 30), 0, 10},    // beyond the end
      {Pt(-1, -10), 10, 0},   // opposite side, nearer the start
  };
  for (const Case& c : cases) expectNear(arc.closest(c.p), c.x, c.y);
  Seg line(Pt(0, 0), Pt(10, 0));
  expectNear(line.closest(Pt(4, 7)), 4, 0);
  expectNear(line.closest(Pt(-4, 7)), 0, 0);
  // The foot of the perpendicular lies beyond the end, so the distance runs to (10, 0): 3 across
  // and 4 up make 5.
  EXPECT_NEAR(line.distTo(Pt(13, 4)), 5.0, kEps);
}

TEST(PlanarSegment, BoxHoldsTheArc) {
  Seg half(Pt(0, 0), Pt(2, 0), -1.0);  // over the chord up to (1, 1)
  Box b = half.box();
  EXPECT_NEAR(b.maxY, 1.0, kEps);
  EXPECT_NEAR(b.minY, 0.0, kEps);
  // Three quarters of a circle, from (10, 0) over the top and round to (0, -10). The ends alone
  // would give a box from 0 to 10 by -10 to 0, so the left and top limits must come from where the
  // arc crosses the axes of its circle.
  Seg major(Pt(10, 0), Pt(0, -10), std::tan(3 * kPi / 8));
  Box m = major.box();
  EXPECT_NEAR(m.minX, -10, kEps);
  EXPECT_NEAR(m.maxY, 10, kEps);
  EXPECT_NEAR(m.minY, -10, kEps);
}

TEST(PlanarSegment, Retrimmed) {
  Seg arc(Pt(10, 0), Pt(-10, 0), 1.0);  // upper half circle, ccw
  Pt p(10 / std::sqrt(2.0), 10 / std::sqrt(2.0));
  // The bulge has to be worked out anew from the angle between the new ends, as keeping 1.0 would
  // put a half circle between them. The point p stands at 45°, which splits the sweep into π/4 and
  // 3π/4.
  Seg part = arc.retrimmed(Pt(10, 0), p);
  EXPECT_NEAR(part.sweep(), kPi / 4, 1e-12);
  Seg rest = arc.retrimmed(p, Pt(-10, 0));
  EXPECT_NEAR(rest.sweep(), 3 * kPi / 4, 1e-12);
  // The sign of the sweep follows the direction of travel, so going from 45° down to 0° gives
  // -π/4.
  Seg cw(Pt(-10, 0), Pt(10, 0), -1.0);  // the same arc run the other way
  EXPECT_NEAR(cw.retrimmed(p, Pt(10, 0)).sweep(), -kPi / 4, 1e-12);
}

TEST(PlanarRing, AreaIsExact) {
  struct Case {
    const char* name;
    Ring r;
    double area;
  };
  // A bulge of 1 on a side of 10 adds a half disk of radius 5, or 12.5π, and a bulge of -1 takes
  // it away. The last two cases stand on either side of the straight threshold: 1e-5 on a side of
  // 1000 rises 0.005 and adds about 3.33, while 1e-7 counts as straight, though as an arc it would
  // add 0.033, well over the 0.001 allowed here.
  const Case cases[] = {
      {"square ccw", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
      {"square cw", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, -100},
      {"circle from two half arcs", {{-5, 0, 1}, {5, 0, 1}}, 25 * kPi},
      {"circle cw", {{-5, 0, -1}, {5, 0, -1}}, -25 * kPi},
      {"square with a convex half circle", {{0, 0, 1}, {10, 0}, {10, 10}, {0, 10}}, 100 + 12.5 * kPi},
      {"square with a concave half circle", {{0, 0, -1}, {10, 0}, {10, 10}, {0, 10}}, 100 - 12.5 * kPi},
      {"far from the origin", {{1e6, 1e6}, {1e6 + 3, 1e6}, {1e6 + 3, 1e6 + 4}}, 6},
      {"straight bulge", {{0, 0, 1e-7}, {1000, 0}, {1000, 1000}, {0, 1000}}, 1e6},
      {"small bulge", {{0, 0, 1e-5}, {1000, 0}, {1000, 1000}, {0, 1000}}, 1e6 + 2.0 / 3.0 * 1000 * 0.5e-2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(signedArea(c.r), c.area, 1e-9 * std::max(1.0, std::fabs(c.area)));
  }
}

TEST(PlanarRing, ReverseKeepsEveryArc) {
  Ring r{{0, 0, 0.5}, {10, 0, 0}, {10, 10, -0.3}, {0, 10, 0}};
  Ring rev = r;
  // Turning the order of the vertices is not enough: each bulge belongs to the side after its
  // vertex, so it must move to that side's other end and change sign. The side (0, 0) to (10, 0)
  // with 0.5 becomes (10, 0) to (0, 0) with -0.5.
  reverse(rev);
  EXPECT_NEAR(signedArea(rev), -signedArea(r), 1e-9);
  ASSERT_EQ(rev.size(), r.size());
  // Every segment of the reversed ring is a segment of the original run backwards.
  for (size_t i = 0; i < rev.size(); ++i) {
    Seg s = ringSeg(rev, i);
    bool found = false;
    for (size_t j = 0; j < r.size(); ++j) {
      Seg o = ringSeg(r, j).reversed();
      // Bulges are compared exactly, since changing a sign loses no digits.
      found = found || (dist(o.a, s.a) < 1e-12 && dist(o.b, s.b) < 1e-12 && o.bulge == s.bulge);
    }
    EXPECT_TRUE(found) << "segment " << i;
  }
  // The original ring runs counter-clockwise, so the reversed one has a negative area and
  // normalize has to turn it.
  Polygon p{rev, {}};
  normalize(p);
  EXPECT_GT(signedArea(p.outer), 0);
}

TEST(PlanarRing, Locate) {
  // A square whose bottom bulges out and whose top bulges in.
  Ring r{{0, 0, 1}, {10, 0}, {10, 10, -0.5}, {0, 10}};
  struct Case {
    const char* name;
    Pt p;
    int where;
  };
  // 1 is inside, 0 on the border within the tolerance and -1 outside. The arcs are the border and
  // their chords are not: the bottom reaches down to y = -5, so (5, 0) is inside, and the top dips
  // by 0.5 * 10 / 2 = 2.5 to y = 7.5, so (5, 9.5) is outside and (5, 7) inside.
  const Case cases[] = {
      {"centre", Pt(5, 5), 1},
      {"in the bulge below the chord", Pt(5, -3), 1},
      {"on the bottom chord", Pt(5, 0), 1},
      {"in the dent under the top chord", Pt(5, 9.5), -1},
      {"under the dent", Pt(5, 7), 1},
      {"on the top chord", Pt(5, 10), -1},
      {"below the bulge", Pt(5, -6), -1},
      {"on the bottom arc", Pt(5, -5), 0},
      {"on a straight side", Pt(10, 4), 0},
      {"outside right", Pt(11, 4), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(locate(r, c.p, 1e-9), c.where);
    // The answer must not depend on which way the ring runs.
    Ring rev = r;
    reverse(rev);
    EXPECT_EQ(locate(rev, c.p, 1e-9), c.where) << "reversed";
  }
  // The inside of a hole counts as outside the polygon, but the hole's edge is border like any
  // other.
  Polygon withHole{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{{4, 4}, {4, 6}, {6, 6}, {6, 4}}}};
  EXPECT_EQ(locate(withHole, Pt(5, 5), 1e-9), -1);
  EXPECT_EQ(locate(withHole, Pt(4, 5), 1e-9), 0);
  EXPECT_EQ(locate(withHole, Pt(2, 5), 1e-9), 1);
}

TEST(PlanarRing, DropShortSegmentsKeepsTheNextBulge) {
  Ring r{{0, 0, 0.2}, {0, 1e-12, 0.4}, {10, 0, 0}, {10, 10, 0}};
  // The first side is 1e-12 long and goes with its own bulge of 0.2; the return value counts the
  // sides dropped. The vertex left at the start must carry 0.4, or the arc on to (10, 0) would
  // change shape.
  EXPECT_EQ(dropShortSegments(r, 1e-9), 1);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_DOUBLE_EQ(r[0].bulge, 0.4);
}

TEST(PlanarIntersect, Kinds) {
  struct Case {
    const char* name;
    Seg a, b;
    double tol;
    int kind;
    Pt p0;
  };
  const double q = std::tan(kPi / 8);
  // The kind is -1 for no contact, 0 for a shared stretch, otherwise the number of points. For a
  // shared stretch the first point is where the first segment enters it: (4, 0) for the collinear
  // pair, though the second segment runs the other way. Carriers that cross outside a segment's
  // span don't count: the two circles also cross at (5, -√75), but neither arc goes there.
  const Case cases[] = {
      {"lines crossing", Seg(Pt(0, 0), Pt(10, 10)), Seg(Pt(0, 10), Pt(10, 0)), 1e-9, 1, Pt(5, 5)},
      {"lines apart", Seg(Pt(0, 0), Pt(10, 0)), Seg(Pt(0, 1), Pt(10, 1)), 1e-9, -1, Pt()},
      {"lines apart within the tolerance", Seg(Pt(0, 0), Pt(10, 0)), Seg(Pt(5, 0.5), Pt(5, 9)), 1.0, 1, Pt(5, 0)},
      {"ends touching", Seg(Pt(0, 0), Pt(10, 0)), Seg(Pt(10, 0), Pt(10, 5)), 1e-9, 1, Pt(10, 0)},
      {"collinear overlap", Seg(Pt(0, 0), Pt(10, 0)), Seg(Pt(12, 0), Pt(4, 0)), 1e-9, 0, Pt(4, 0)},
      {"collinear touching ends", Seg(Pt(0, 0), Pt(10, 0)), Seg(Pt(10, 0), Pt(20, 0)), 1e-9, 1, Pt(10, 0)},
      {"collinear apart", Seg(Pt(0, 0), Pt(10, 0)), Seg(Pt(11, 0), Pt(20, 0)), 1e-9, -1, Pt()},
      {"line through a half circle", Seg(Pt(-20, 5), Pt(20, 5)), Seg(Pt(10, 0), Pt(-10, 0), 1.0), 1e-9, 2,
       Pt(-std::sqrt(75.0), 5)},
      {"line meeting the circle off the arc", Seg(Pt(-20, -5), Pt(20, -5)), Seg(Pt(10, 0), Pt(-10, 0), 1.0), 1e-9, -1,
       Pt()},
      {"line tangent to the arc", Seg(Pt(-20, 10), Pt(20, 10)), Seg(Pt(10, 0), Pt(-10, 0), 1.0), 1e-9, 1, Pt(0, 10)},
      {"line passing just above within the tolerance", Seg(Pt(-20, 10.5), Pt(20, 10.5)), Seg(Pt(10, 0), Pt(-10, 0), 1.0),
       1.0, 1, Pt(0, 10)},
      {"co-circular arcs overlapping", Seg(Pt(10, 0), Pt(-10, 0), 1.0), Seg(Pt(0, 10), Pt(0, -10), 1.0), 1e-9, 0,
       Pt(0, 10)},
      {"co-circular arcs meeting at an end", Seg(Pt(10, 0), Pt(0, 10), q), Seg(Pt(0, 10), Pt(-10, 0), q), 1e-9, 1,
       Pt(0, 10)},
      {"two circles crossing", Seg(Pt(10, 0), Pt(-10, 0), 1.0), Seg(Pt(20, 0), Pt(0, 0), 1.0), 1e-9, 1,
       Pt(5, std::sqrt(75.0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pt out[2];
    int k = intersect(c.a, c.b, c.tol, out);
    EXPECT_EQ(k, c.kind);
    // With kind -1 there is no point to compare, and after a wrong kind a second failure about the
    // point would only mislead.
    if (k == c.kind && k >= 0) expectNear(out[0], c.p0.x, c.p0.y, 1e-7);
  }
}

TEST(PlanarIntersect, TwoPointsComeInTheOrderOfTheFirst) {
  Seg circleTop(Pt(10, 0), Pt(-10, 0), 1.0);
  Seg l(Pt(-20, 5), Pt(20, 5));
  Pt out[2];
  ASSERT_EQ(intersect(l, circleTop, 1e-9, out), 2);
  EXPECT_LT(out[0].x, out[1].x);
  // Only the first segment is turned round, so the points must swap, which shows that the order
  // follows its travel and not the arc's.
  ASSERT_EQ(intersect(l.reversed(), circleTop, 1e-9, out), 2);
  EXPECT_GT(out[0].x, out[1].x);
}

TEST(PlanarIntersect, CarriersOfParallelAndConcentric) {
  Pt out[2];
  // Here 0 means that the full lines or circles have no crossing point to give, as for parallel
  // lines and concentric circles, whereas in intersect 0 stands for an overlap.
  EXPECT_EQ(intersectCarriers(Seg(Pt(0, 0), Pt(1, 0)), Seg(Pt(0, 1), Pt(5, 1)), out), 0);
  EXPECT_EQ(intersectCarriers(Seg(Pt(1, 0), Pt(-1, 0), 1.0), Seg(Pt(2, 0), Pt(-2, 0), 1.0), out), 0);
  // Lines meet beyond their ends.
  ASSERT_EQ(intersectCarriers(Seg(Pt(0, 0), Pt(1, 0)), Seg(Pt(5, 3), Pt(5, 4)), out), 1);
  expectNear(out[0], 5, 0);
}
