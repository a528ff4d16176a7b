// The pieces of the offset engine: bulges of trimmed arcs, the joints of two
// moved segments, and the chord crossing.
#include <cmath>
#include <memory>

#include "common/GeoOprator.h"
#include "offset/OffsetTestSupport.h"

namespace {

using offsettest::kQuarter;

const double kPi = M_PI;

// A line segment in a table of cases, from its two points.
struct Seg {
  AcGePoint2d a, b;
  AcGeLineSeg2d seg() const { return AcGeLineSeg2d(a, b); }
};

TEST(OffsetBulge, SweepAboutTheCentreInEitherSense) {
  struct Case {
    const char* name;
    AcGePoint2d start, end, centre;
    int clockwise;
    double bulge;
  };
  const Case cases[] = {
      {"quarter counter-clockwise", {10, 0}, {0, 10}, {0, 0}, 0, kQuarter},
      {"the same ends clockwise: the long way", {10, 0}, {0, 10}, {0, 0}, 1, std::tan(-3 * kPi / 8)},
      {"quarter clockwise", {0, 10}, {10, 0}, {0, 0}, 1, -kQuarter},
      {"half circle counter-clockwise", {10, 0}, {-10, 0}, {0, 0}, 0, 1},
      {"half circle clockwise", {10, 0}, {-10, 0}, {0, 0}, 1, -1},
      {"three quarters counter-clockwise", {0, 10}, {10, 0}, {0, 0}, 0, std::tan(3 * kPi / 8)},
      {"about a centre away from the origin", {1010, 500}, {1000, 510}, {1000, 500}, 0, kQuarter},
      // An arc from a point to itself sweeps nothing, whichever its sense.
      {"coincident ends counter-clockwise", {10, 0}, {10, 0}, {0, 0}, 0, 0},
      {"coincident ends clockwise", {10, 0}, {10, 0}, {0, 0}, 1, 0},
      {"start at the centre", {0, 0}, {10, 0}, {0, 0}, 1, 0},
  };
  CGeoOprator engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(engine.GetBulge(c.start, c.end, c.centre, c.clockwise), c.bulge, 1e-9);
  }
}

TEST(OffsetJoints, TwoLines) {
  struct Case {
    const char* name;
    Seg first, second;
    int met;
    AcGePoint2d point;
  };
  const Case cases[] = {
      {"crossing at right angles", {{0, 10}, {90, 10}}, {{90, 0}, {90, 100}}, 1, {90, 10}},
      {"crossing beyond both segments", {{0, 10}, {50, 10}}, {{90, 20}, {90, 100}}, 1, {90, 10}},
      {"the same direction: the end of the first", {{0, 5}, {50, 5}}, {{50, 5}, {100, 5}}, 1, {50, 5}},
      {"the same direction, apart: still the end of the first", {{0, 5}, {50, 5}}, {{60, 9}, {100, 9}}, 1, {50, 5}},
      {"turning straight back", {{0, 10}, {100, 10}}, {{100, -10}, {50, -10}}, 0, {}},
      {"turning back within the tolerance", {{0, 0}, {100, 0}}, {{100, 0}, {0, 10}}, 0, {}},
      {"sharp turn beyond the tolerance", {{0, 0}, {100, 0}}, {{100, 0}, {0, 50}}, 1, {100, 0}},
      {"parallel in the same sense after rounding", {{0, 0}, {1e6, 1e-12}}, {{1e6, 1e-12}, {2e6, 0}}, 1,
       {1e6, 1e-12}},
  };
  CGeoOprator engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePoint2d p(-1, -1);
    const AcGeLineSeg2d first = c.first.seg(), second = c.second.seg();
    ASSERT_EQ(engine.IntersectLines(first, second, p), c.met);
    if (c.met) {
      EXPECT_TRUE(p.isEqualTo(c.point, AcGeTol(1e-6, 1e-6))) << p.x << "," << p.y;
    } else {
      EXPECT_TRUE(p.isEqualTo(AcGePoint2d(-1, -1))) << "the point is left as it was";
    }
    // The dispatcher takes two lines to the same answer.
    AcGePoint2d q;
    if (!first.endPoint().isEqualTo(second.startPoint(), AcGeTol(1e-8, 1e-8))) {
      EXPECT_EQ(engine.IntersectCurves(&first, &second, AcGePoint2d(), q), c.met);
    }
  }
}

TEST(OffsetJoints, LineAndArcUseTheFullCircle) {
  // The circle of radius 50 about (0,0), as a short arc near (50,0) only.
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), 50, -0.1, 0.1);
  struct Case {
    const char* name;
    Seg line;
    AcGePoint2d v;
    int met;
    AcGePoint2d point;
  };
  const Case cases[] = {
      {"two crossings, the one towards the vertex", {{-100, 30}, {-90, 30}}, {40, 40}, 1, {40, 30}},
      {"two crossings, the other one", {{-100, 30}, {-90, 30}}, {-40, 40}, 1, {-40, 30}},
      {"crossings off the arc's span count", {{-100, -30}, {-90, -30}}, {-40, -50}, 1, {-40, -30}},
      {"tangent line", {{50, -100}, {50, -90}}, {0, 0}, 1, {50, 0}},
      {"missing line", {{60, -100}, {60, -90}}, {0, 0}, 0, {}},
  };
  CGeoOprator engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePoint2d p;
    const AcGeLineSeg2d line = c.line.seg();
    ASSERT_EQ(engine.IntersectLineArc(line, arc, c.v, p), c.met);
    if (c.met) {
      EXPECT_TRUE(p.isEqualTo(c.point, AcGeTol(1e-6, 1e-6))) << p.x << "," << p.y;
    }
    // Arc then line reaches the same test with the line first.
    AcGePoint2d q;
    ASSERT_EQ(engine.IntersectCurves(&arc, &line, c.v, q), c.met);
    if (c.met) {
      EXPECT_TRUE(q.isEqualTo(p));
    }
  }
}

TEST(OffsetJoints, TwoArcs) {
  struct Case {
    const char* name;
    AcGeCircArc2d first, second;
    AcGePoint2d v;
    int met;
    AcGePoint2d point;
  };
  // Circles of radius 50 about (0,0) and (60,0) cross at (30, ±40).
  const Case cases[] = {
      {"the arcs cross once", {{0, 0}, 50, 0, kPi / 2}, {{60, 0}, 50, kPi / 2, kPi}, {0, -100}, 1, {30, 40}},
      {"the arcs cross twice: towards the vertex from the second centre", {{0, 0}, 50, -kPi / 2, kPi / 2},
       {{60, 0}, 50, kPi / 2, 3 * kPi / 2}, {30, -10}, 1, {30, -40}},
      {"only the circles cross", {{0, 0}, 50, kPi, 1.5 * kPi}, {{60, 0}, 50, 1.5 * kPi, 1.9 * kPi}, {30, 10}, 1,
       {30, 40}},
      {"apart circles", {{0, 0}, 10, 0, kPi}, {{60, 0}, 10, 0, kPi}, {30, 0}, 0, {}},
      {"concentric circles", {{0, 0}, 10, 0, kPi}, {{0, 0}, 20, 0, kPi}, {10, 0}, 0, {}},
  };
  CGeoOprator engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePoint2d p;
    ASSERT_EQ(engine.IntersectArcs(c.first, c.second, c.v, p), c.met);
    if (c.met) {
      EXPECT_TRUE(p.isEqualTo(c.point, AcGeTol(1e-6, 1e-6))) << p.x << "," << p.y;
    }
  }
}

TEST(OffsetJoints, SegmentsThatRunOnMeetWhereTheyTouch) {
  CGeoOprator engine;
  AcGePoint2d p;
  // Arcs of one circle: no crossing of their own, yet one runs on into the other.
  const AcGeCircArc2d a(AcGePoint2d(0, 0), 100, 0, kPi / 2);
  const AcGeCircArc2d b(AcGePoint2d(0, 0), 100, kPi / 2, kPi);
  EXPECT_EQ(engine.IntersectArcs(a, b, AcGePoint2d(0, 90), p), 0);
  ASSERT_EQ(engine.IntersectCurves(&a, &b, AcGePoint2d(0, 90), p), 1);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(0, 100), AcGeTol(1e-9, 1e-9)));
  // A line running on into an arc tangent to it, where rounding puts the
  // circle a hair off the line.
  const AcGeLineSeg2d line(AcGePoint2d(0, 100 + 1e-9), AcGePoint2d(-50, 100 + 1e-9));
  const AcGeCircArc2d arc(AcGePoint2d(-50, 0), 100, kPi / 2, kPi);
  ASSERT_EQ(engine.IntersectCurves(&line, &arc, AcGePoint2d(-50, 90), p), 1);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(-50, 100), AcGeTol(1e-6, 1e-6)));
  EXPECT_EQ(engine.IntersectCurves(nullptr, &arc, AcGePoint2d(), p), 0);
}

TEST(OffsetChords, EveryOrderOfElimination) {
  struct Case {
    const char* name;
    Seg first, second;
    int met;
    AcGePoint2d point;
  };
  const Case cases[] = {
      {"two slopes", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, 1, {5, 5}},
      {"a vertical and a sloped chord", {{3, 0}, {3, 10}}, {{0, 0}, {10, 20}}, 1, {3, 6}},
      {"a horizontal and a vertical chord", {{0, 4}, {10, 4}}, {{7, -5}, {7, 5}}, 1, {7, 4}},
      {"a vertical and a horizontal chord", {{7, -5}, {7, 5}}, {{0, 4}, {10, 4}}, 1, {7, 4}},
      {"crossing beyond both chords", {{0, 0}, {1, 1}}, {{10, 0}, {11, -1}}, 1, {5, 5}},
      {"parallel chords", {{0, 0}, {10, 10}}, {{0, 1}, {10, 11}}, 0, {}},
      {"two vertical chords", {{0, 0}, {0, 10}}, {{5, 0}, {5, 10}}, 0, {}},
      {"slopes closer than the pivot guard", {{0, 0}, {10, 10}}, {{0, 5}, {10, 15.0005}}, 0, {}},
      {"a chord shorter than the pivot guard", {{0, 0}, {5e-5, 5e-5}}, {{0, 10}, {10, 0}}, 0, {}},
  };
  CGeoOprator engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePoint2d p;
    const AcGeLineSeg2d first = c.first.seg(), second = c.second.seg();
    ASSERT_EQ(engine.IntersectChords(&first, &second, p), c.met);
    if (c.met) {
      EXPECT_TRUE(p.isEqualTo(c.point, AcGeTol(1e-9, 1e-9))) << p.x << "," << p.y;
    }
  }
}

TEST(OffsetChords, TheChordOfAnArcRunsBetweenItsEnds) {
  CGeoOprator engine;
  // The upper half circle from (30,0) to (-10,0): its chord is the X axis.
  const AcGeCircArc2d arc(AcGePoint2d(30, 0), AcGePoint2d(-10, 0), 1.0);
  const AcGeLineSeg2d line(AcGePoint2d(2, -5), AcGePoint2d(2, 5));
  AcGePoint2d p;
  ASSERT_EQ(engine.IntersectChords(&arc, &line, p), 1);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(2, 0), AcGeTol(1e-9, 1e-9)));
}

TEST(OffsetSegments, OneSegmentMovedAndTheWorkingDistance) {
  CGeoOprator engine;
  // An offset starts from no state and leaves the one of its last segment, a
  // line here, for the calls below.
  AcDbPolyline start = testsupport::polyline({{0, 0, 0}, {1, 0, 0}}, false), ignored;
  ASSERT_EQ(engine.MovePoly(start, 1, ignored), 1);
  AcGeCurve2d* raw = nullptr;
  double d = 10;
  // A line goes to its left and sets the state for the arcs after it.
  ASSERT_EQ(engine.OffsetSegment(AcGePoint2d(0, 0), AcGePoint2d(0, 50), 0, d, raw), 1);
  std::unique_ptr<AcGeCurve2d> line(raw);
  ASSERT_EQ(line->type(), AcGe::kLineSeg2d);
  auto* seg = static_cast<AcGeLineSeg2d*>(line.get());
  EXPECT_TRUE(seg->startPoint().isEqualTo(AcGePoint2d(-10, 0)));
  EXPECT_TRUE(seg->endPoint().isEqualTo(AcGePoint2d(-10, 50)));
  EXPECT_EQ(d, 10);

  // A counter-clockwise arc after a line takes the other sign: towards its
  // centre, which lies on the left. Its included angle stays.
  ASSERT_EQ(engine.OffsetSegment(AcGePoint2d(100, 0), AcGePoint2d(0, 100), kQuarter, d, raw), 1);
  std::unique_ptr<AcGeCurve2d> arcCurve(raw);
  EXPECT_EQ(d, -10);
  ASSERT_EQ(arcCurve->type(), AcGe::kCircArc2d);
  auto* arc = static_cast<AcGeCircArc2d*>(arcCurve.get());
  EXPECT_TRUE(arc->center().isEqualTo(AcGePoint2d(0, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_NEAR(arc->radius(), 90, 1e-9);
  EXPECT_NEAR(arc->bulge(), kQuarter, 1e-12);
  EXPECT_TRUE(arc->startPoint().isEqualTo(AcGePoint2d(90, 0), AcGeTol(1e-9, 1e-9)));

  // Another counter-clockwise arc keeps the sign; a clockwise one flips back.
  ASSERT_EQ(engine.OffsetSegment(AcGePoint2d(0, 100), AcGePoint2d(-100, 0), kQuarter, d, raw), 1);
  delete raw;
  EXPECT_EQ(d, -10);
  ASSERT_EQ(engine.OffsetSegment(AcGePoint2d(-100, 0), AcGePoint2d(0, -100), -kQuarter, d, raw), 1);
  delete raw;
  EXPECT_EQ(d, 10);
}

}  // namespace
