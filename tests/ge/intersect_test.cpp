/*
 * Checks where 2D and 3D lines, segments, circles and arcs meet, overlap or come closest to a
 * point. The larger tests loop over a table of named cases, so a failure says which case broke.
 * The intersection queries return a bool and write points, and for arcs a count, through reference
 * arguments. Several tests preset those arguments to values that no case expects, so a missing or
 * unwanted write shows up. Results are compared within a tolerance because the computed
 * coordinates carry rounding.
 */
#include <memory>

#include "ge/ge_test_util.h"

namespace {
constexpr double kPi = AcGe::kPi;

typedef AcGePoint2d P;

TEST(AcGeLineSeg2d, SegmentSegmentIntersections) {
  struct Case {
    const char* name;
    P a0, a1, b0, b1;
    bool hit;
    P at;
    bool overlap;
  };
  // One shared point is a hit, a shared stretch is an overlap, and no case is both. Collinear
  // segments 0..10 and 10..20 therefore hit at (10, 0), while 0..10 and 5..15 only overlap. The
  // gaps of 5e-11 and 1e-6 lie on either side of the default tolerance. In the case beyond a
  // segment, the carrying lines cross at (5, 5), but the first segment already ends at (1, 1).
  // Equal end points make a segment that acts as a point.
  const Case cases[] = {
      {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}, false},
      {"touching end to end", {0, 0}, {5, 0}, {5, 0}, {5, 5}, true, {5, 0}, false},
      {"T: end on the other's middle", {0, 0}, {10, 0}, {4, 0}, {4, 7}, true, {4, 0}, false},
      {"T: end short by less than the tolerance", {0, 0}, {10, 0}, {4, 5e-11}, {4, 7}, true, {4, 5e-11}, false},
      {"T: end short by more", {0, 0}, {10, 0}, {4, 1e-6}, {4, 7}, false, {}, false},
      {"lines cross beyond a segment", {0, 0}, {1, 1}, {0, 10}, {10, 0}, false, {}, false},
      {"parallel apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}, false},
      {"collinear overlap", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false, {}, true},
      {"collinear, one inside the other", {0, 0}, {10, 0}, {8, 0}, {2, 0}, false, {}, true},
      {"collinear end to end", {0, 0}, {10, 0}, {10, 0}, {20, 0}, true, {10, 0}, false},
      {"collinear reversed end to end", {0, 0}, {10, 0}, {20, 0}, {10, 0}, true, {10, 0}, false},
      {"collinear apart", {0, 0}, {10, 0}, {11, 0}, {20, 0}, false, {}, false},
      {"a point on a segment", {3, 3}, {3, 3}, {0, 0}, {6, 6}, true, {3, 3}, false},
  };
  for (const Case& c : cases) {
    const AcGeLineSeg2d a(c.a0, c.a1), b(c.b0, c.b1);
    // Swapping the operands must change neither the answer nor the point.
    for (int order = 0; order < 2; ++order) {
      const AcGeLineSeg2d& first = order == 0 ? a : b;
      const AcGeLineSeg2d& second = order == 0 ? b : a;
      // No case meets at (-99, -99), so finding it afterwards proves that nothing was written.
      P at(-99, -99);
      EXPECT_EQ(first.intersectWith(second, at), c.hit) << c.name << " order " << order;
      if (c.hit) {
        EXPECT_TRUE(Near(at, c.at, 1e-9)) << c.name << " order " << order;
      } else {
        EXPECT_TRUE(Near(at, P(-99, -99))) << c.name << ": a miss leaves the point alone";
      }
      AcGeLinearEnt2d* shared = nullptr;
      EXPECT_EQ(first.overlap(second, shared), c.overlap) << c.name;
      // The caller owns the entity that overlap returns, so the unique_ptr deletes it even when an
      // expectation fails. Without an overlap the pointer stays null.
      std::unique_ptr<AcGeLinearEnt2d> owned(shared);
      EXPECT_EQ(shared != nullptr, c.overlap) << c.name;
    }
  }
}

TEST(AcGeLineSeg2d, OverlapIsTheSharedStretch) {
  AcGeLinearEnt2d* shared = nullptr;
  // The second segment runs backwards from 15 to 5. The shared stretch is x = 5..10 and follows
  // the direction of the first segment, so it starts at (5, 0).
  ASSERT_TRUE(AcGeLineSeg2d(P(0, 0), P(10, 0)).overlap(AcGeLineSeg2d(P(15, 0), P(5, 0)), shared));
  std::unique_ptr<AcGeLinearEnt2d> owned(shared);
  ASSERT_EQ(shared->type(), AcGe::kLineSeg2d);
  // The cast relies on the type assertion just above it.
  const AcGeLineSeg2d* seg = static_cast<const AcGeLineSeg2d*>(shared);
  EXPECT_TRUE(Near(seg->startPoint(), P(5, 0)));
  EXPECT_TRUE(Near(seg->endPoint(), P(10, 0)));

  AcGeLinearEnt2d* withLine = nullptr;
  // An infinite line covers the whole segment, so the result is a segment from x = 3 to x = -2.
  // Its length over the parameters 0 to 1 is 5.
  ASSERT_TRUE(AcGeLine2d(P(0, 1), AcGeVector2d(1, 0)).overlap(AcGeLineSeg2d(P(3, 1), P(-2, 1)), withLine));
  std::unique_ptr<AcGeLinearEnt2d> owned2(withLine);
  EXPECT_TRUE(withLine->isKindOf(AcGe::kLineSeg2d));
  EXPECT_NEAR(withLine->length(0, 1), 5.0, 1e-12);
}

TEST(AcGeLine, InfiniteLinesAndSkewLinesIn3d) {
  P at;
  // The line y = x meets the vertical line x = 10 at (10, 10), far outside the points that defined
  // it.
  EXPECT_TRUE(AcGeLine2d(P(0, 0), P(1, 1)).intersectWith(AcGeLine2d(P(10, 0), AcGeVector2d(0, 1)), at));
  EXPECT_TRUE(Near(at, P(10, 10)));
  // Coincident lines share endlessly many points, so there is no single one to report.
  EXPECT_FALSE(AcGeLine2d(P(0, 0), P(1, 0)).intersectWith(AcGeLine2d(P(5, 0), P(9, 0)), at)) << "the same line";

  AcGePoint3d p;
  const AcGeLineSeg3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0)), p));
  EXPECT_TRUE(Near(p, AcGePoint3d(5, 0, 0)));
  // Seen from above these two cross at (5, 0), but they are 1 apart in z.
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(5, -5, 1), AcGePoint3d(5, 5, 1)), p)) << "skew";
  // This segment falls from z = 5 to z = -5 and passes z = 0 exactly at its middle, (5, 0, 0).
  EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(5, -5, 5), AcGePoint3d(5, 5, -5)), p));
  EXPECT_TRUE(Near(p, AcGePoint3d(5, 0, 0)));
  // Large coordinates still meet despite rounding.
  const AcGeLineSeg3d far1(AcGePoint3d(1e6, 1e6, 0), AcGePoint3d(1e6 + 3000, 1e6 + 7000, 0));
  const AcGeLineSeg3d far2(AcGePoint3d(1e6 + 3000, 1e6, 0), AcGePoint3d(1e6, 1e6 + 7000, 0));
  EXPECT_TRUE(far1.intersectWith(far2, p));
  // The segments are the diagonals of a 3000 by 7000 rectangle and cross at its centre.
  // Neighbouring doubles near 1e6 are about 1.2e-10 apart, so the result gets a wider tolerance
  // than the small cases.
  EXPECT_TRUE(Near(p, AcGePoint3d(1e6 + 1500, 1e6 + 3500, 0), 1e-6));
}

TEST(AcGeLine, ClosestPointsParametersAndOn) {
  const AcGeLineSeg2d seg(P(0, 0), P(10, 0));
  struct Case {
    P query, closest;
    double param;
  };
  // Parameters run from 0 at the start to 1 at the end, so x = 4 on a length of 10 gives 0.4.
  // Points beyond either end are clamped to that end, as with x = -5 and x = 12.
  const Case cases[] = {{{4, 3}, {4, 0}, 0.4}, {{-5, 2}, {0, 0}, 0.0}, {{12, -1}, {10, 0}, 1.0}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(seg.closestPointTo(c.query), c.closest));
    EXPECT_NEAR(seg.paramOf(c.query), c.param, 1e-12);
  }
  EXPECT_TRUE(seg.isOn(P(10, 5e-11)));
  EXPECT_FALSE(seg.isOn(P(10 + 1e-6, 0)));
  EXPECT_TRUE(AcGeLine2d(P(0, 0), P(10, 0)).isOn(P(-100, 0)));
  EXPECT_NEAR(seg.length(), 10.0, 1e-12);
  EXPECT_TRUE(Near(seg.midPoint(), P(5, 0)));
  AcGeLineSeg2d rev = seg;
  rev.reverseParam();
  EXPECT_TRUE(Near(rev.startPoint(), P(10, 0)));
  P start;
  // An infinite line has no start, so the query answers false.
  EXPECT_FALSE(AcGeLine2d(P(0, 0), P(1, 0)).hasStartPoint(start));
  AcGeLine2d bisector;
  // The bisector is the perpendicular through the midpoint, here the line x = 5.
  seg.getBisector(bisector);
  EXPECT_TRUE(bisector.isOn(P(5, 100)));
}

TEST(AcGeCircArc2d, SegmentArcIntersections) {
  // Upper half of the circle of radius 5 about the origin.
  const AcGeCircArc2d upper(P(0, 0), 5.0, 0.0, kPi);
  struct Case {
    const char* name;
    P s0, s1;
    int count;
    P first, second;
  };
  // On the line y = 3 the circle has x = -4 and x = 4, because 3, 4 and 5 form a right triangle. A
  // point counts only if it lies on both the segment and the upper half, so the chord at y = -3
  // gives none and the vertical through the centre gives (0, 5) alone. The ends of the arc belong
  // to it, which is why the segment along y = 0 gives two points.
  const Case cases[] = {
      {"chord across", {-10, 3}, {10, 3}, 2, {-4, 3}, {4, 3}},
      {"tangent at the top", {-10, 5}, {10, 5}, 1, {0, 5}, {}},
      {"misses above", {-10, 6}, {10, 6}, 0, {}, {}},
      {"crosses the lower half only", {-10, -3}, {10, -3}, 0, {}, {}},
      {"stops inside the circle", {0, 3}, {10, 3}, 1, {4, 3}, {}},
      {"ends on the arc", {4, 3}, {4, 10}, 1, {4, 3}, {}},
      {"through both arc ends", {-10, 0}, {10, 0}, 2, {-5, 0}, {5, 0}},
      {"vertical through the centre", {0, -10}, {0, 10}, 1, {0, 5}, {}},
  };
  for (const Case& c : cases) {
    int n = -1;
    P p1(-99, -99), p2(-99, -99);
    const bool hit = upper.intersectWith(AcGeLineSeg2d(c.s0, c.s1), n, p1, p2);
    EXPECT_EQ(n, c.count) << c.name;
    EXPECT_EQ(hit, c.count > 0) << c.name;
    if (c.count >= 1) {
      // The two points may come in either order. If p1 matches the second expected point, p2 must
      // match the first, so the same point returned twice fails.
      const bool firstMatches = Near(p1, c.first, 1e-9);
      EXPECT_TRUE(firstMatches || (c.count == 2 && Near(p1, c.second, 1e-9))) << c.name << " " << p1;
      if (c.count == 2) {
        EXPECT_TRUE(Near(p2, firstMatches ? c.second : c.first, 1e-9)) << c.name << " " << p2;
      }
    }
  }
  int n = 0;
  P p1, p2;
  EXPECT_TRUE(upper.intersectWith(AcGeLine2d(P(-100, 4), AcGeVector2d(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 2);
}

TEST(AcGeCircArc2d, ArcArcIntersections) {
  struct Case {
    const char* name;
    AcGeCircArc2d a, b;
    int count;
  };
  // Radii 5 and 5 touch at distance 10, and radii 5 and 3 touch inside at distance 2. Equal
  // circles report 0, since no finite count would be right. At distance 6 the full circles meet at
  // (3, 4) and (3, -4); two upper halves keep just (3, 4). In the last case the first arc spans
  // -45 to 45 degrees and (3, 4) lies at about 53 degrees, so nothing is left.
  const Case cases[] = {
      {"two circles crossing", {P(0, 0), 5}, {P(6, 0), 5}, 2},
      {"touching outside", {P(0, 0), 5}, {P(10, 0), 5}, 1},
      {"touching inside", {P(0, 0), 5}, {P(2, 0), 3}, 1},
      {"apart", {P(0, 0), 5}, {P(11, 0), 5}, 0},
      {"one inside the other", {P(0, 0), 5}, {P(1, 0), 1}, 0},
      {"concentric", {P(0, 0), 5}, {P(0, 0), 3}, 0},
      {"the same circle", {P(0, 0), 5}, {P(0, 0), 5}, 0},
      {"upper halves cross once", {P(0, 0), 5, 0, kPi}, {P(6, 0), 5, 0, kPi}, 1},
      {"upper and lower halves do not cross", {P(0, 0), 5, 0, kPi}, {P(6, 0), 5, kPi, 2 * kPi}, 0},
      {"right quarter and a far arc", {P(0, 0), 5, -kPi / 4, kPi / 4}, {P(6, 0), 5, 0, kPi}, 0},
  };
  for (const Case& c : cases) {
    int n = -1;
    P p1, p2;
    c.a.intersectWith(c.b, n, p1, p2);
    EXPECT_EQ(n, c.count) << c.name;
    for (int i = 0; i < n; ++i) {
      const P& q = i == 0 ? p1 : p2;
      // A correct count could still come with wrong points, so each point is checked against both
      // arcs.
      EXPECT_TRUE(c.a.isOn(q, AcGeTol(1e-9, 1e-9))) << c.name << " " << q;
      EXPECT_TRUE(c.b.isOn(q, AcGeTol(1e-9, 1e-9))) << c.name << " " << q;
    }
  }
  int n = 0;
  P p1, p2;
  AcGeCircArc2d(P(0, 0), 5).intersectWith(AcGeCircArc2d(P(6, 0), 5), n, p1, p2);
  EXPECT_NEAR(p1.x, 3.0, 1e-12);
  EXPECT_NEAR(std::fabs(p1.y), 4.0, 1e-12);
  // The sum is zero for y = 4 and y = -4 whichever comes first.
  EXPECT_NEAR(p1.y + p2.y, 0.0, 1e-12);
}

TEST(AcGeCircArc3d, LinesAndArcsInSpace) {
  const AcGeCircArc3d circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5.0);
  int n = 0;
  AcGePoint3d p1, p2;
  // In the circle's plane.
  EXPECT_TRUE(circle.intersectWith(AcGeLineSeg3d(AcGePoint3d(-10, 3, 0), AcGePoint3d(10, 3, 0)), n, p1, p2));
  EXPECT_EQ(n, 2);
  // Piercing the plane on the circle and off it.
  EXPECT_TRUE(circle.intersectWith(AcGeLine3d(AcGePoint3d(3, 4, -2), AcGeVector3d(0, 0, 1)), n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(Near(p1, AcGePoint3d(3, 4, 0)));
  // The line pierces the plane at (1, 1, 0), about 1.41 from the centre instead of 5.
  EXPECT_FALSE(circle.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, -2), AcGeVector3d(0, 0, 1)), n, p1, p2));
  EXPECT_EQ(n, 0);
  // Parallel to the plane above it.
  EXPECT_FALSE(circle.intersectWith(AcGeLine3d(AcGePoint3d(-10, 0, 1), AcGeVector3d(1, 0, 0)), n, p1, p2));
  // A circle standing upright in the plane x = 3 meets the flat one at (3, -4, 0) and (3, 4, 0).
  const AcGeCircArc3d upright(AcGePoint3d(3, 0, 0), AcGeVector3d::kXAxis, 4.0);
  EXPECT_TRUE(circle.intersectWith(upright, n, p1, p2));
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(circle.isOn(p1) && upright.isOn(p1));
  EXPECT_TRUE(circle.isOn(p2) && upright.isOn(p2));
  // The points (3, -4, 0) and (3, 4, 0) are 8 apart in y, in either order.
  EXPECT_NEAR(std::fabs(p1.y - p2.y), 8.0, 1e-9);
  // This circle stands in the plane y = 0 with its lowest point at z = 2 - 2 = 0, so it touches
  // the flat circle just at (5, 0, 0).
  const AcGeCircArc3d touching(AcGePoint3d(5, 0, 2), AcGeVector3d::kYAxis, 2.0);
  EXPECT_TRUE(circle.intersectWith(touching, n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(Near(p1, AcGePoint3d(5, 0, 0)));
  // Coplanar circles in a tilted plane.
  const AcGeVector3d tilt(0, 1, 1);
  const AcGeCircArc3d t1(AcGePoint3d(0, 0, 0), tilt, 5.0);
  // The offset (6, 0, 0) is perpendicular to the normal, so both circles share one plane although
  // neither lies in a coordinate plane.
  const AcGeCircArc3d t2(AcGePoint3d(6, 0, 0), tilt, 5.0);
  EXPECT_TRUE(t1.intersectWith(t2, n, p1, p2));
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(t2.isOn(p1) && t2.isOn(p2) && t1.isOn(p1));
}

}  // namespace
