// CGeBorder: exact line and arc segments and the contract rules the module
// relies on (intersection kinds, parallel directions, lying on, re-bounding).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GeoTestUtil.h"
#include "geometry/GeBorder.h"

namespace {

const double kQuarter = std::tan(kPi / 8);  // bulge of a quarter circle

CGeBorder line(double x0, double y0, double x1, double y1) { return CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)); }
// A bulge is the tangent of a quarter of the included angle, positive for counter-clockwise. So
// arc(10, 0, -10, 0, 1.0) is the upper half of the circle of radius 10 about the origin.
CGeBorder arc(double x0, double y0, double x1, double y1, double bulge) {
  return CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
}

// Compares x and y only; z is left unchecked.
void expectPoint(const AcGePoint3d& p, double x, double y, double eps = 1e-9) {
  EXPECT_NEAR(p.x, x, eps);
  EXPECT_NEAR(p.y, y, eps);
}

void expectVector(const AcGeVector3d& v, double x, double y, double eps = 1e-9) {
  EXPECT_NEAR(v.x, x, eps);
  EXPECT_NEAR(v.y, y, eps);
}

}  // namespace

TEST(CGeBorder, IntersectionKinds) {
  struct Case {
    const char* name;
    CGeBorder a, b;
    double tol;
    bool meets;
    // 0 is an overlap, 1 a single point, 2 two points. The -1 of rows that do not meet is never
    // compared, as the loop moves on first.
    int kind;
    double x, y;
  };
  // The reported point is the first one along a: the overlap starts at (4, 0) whichever way b
  // runs, and the line y = 5 enters the circle at x = -√(100 - 25). When an end is merely near,
  // the point lies on a, so (5, 0) and not (5, 0.8). The half circles share the quarter from (0,
  // 10) to (-10, 0).
  const Case cases[] = {
      {"crossing lines: one point", line(0, 0, 10, 10), line(0, 10, 10, 0), 1e-6, true, 1, 5, 5},
      {"collinear overlap: kind 0 from the overlap's start", line(0, 0, 10, 0), line(4, 0, 20, 0), 1e-6, true, 0, 4, 0},
      {"collinear, run the other way", line(0, 0, 10, 0), line(20, 0, 4, 0), 1e-6, true, 0, 4, 0},
      {"line through an arc: two points", line(-20, 5, 20, 5), arc(10, 0, -10, 0, 1.0), 1e-6, true, 2,
       -std::sqrt(75.0), 5},
      {"end on the other within the tolerance", line(0, 0, 10, 0), line(5, 0.8, 5, 10), 1.0, true, 1, 5, 0},
      {"apart by more than the tolerance", line(0, 0, 10, 0), line(5, 1.5, 5, 10), 1.0, false, -1, 0, 0},
      {"parallel and apart", line(0, 0, 10, 0), line(0, 3, 10, 3), 1.0, false, -1, 0, 0},
      {"co-circular arcs overlapping", arc(10, 0, -10, 0, 1.0), arc(0, 10, 0, -10, 1.0), 1e-6, true, 0, 0, 10},
      {"ends touching", line(0, 0, 10, 0), line(10, 0, 10, 10), 1e-6, true, 1, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither -7 nor the point (-1, -1, -1) is expected by a row, so a result left unset shows up.
    int kind = -7;
    AcGePoint3d p(-1, -1, -1);
    EXPECT_EQ(c.a.IntersectWith(c.b, kind, p, c.tol), c.meets);
    if (!c.meets) continue;
    EXPECT_EQ(kind, c.kind);
    expectPoint(p, c.x, c.y, 1e-7);
  }
  // The array form gives both points of an overlap and of a double crossing.
  AcGePoint3dArray pts;
  int kind = -1;
  ASSERT_TRUE(line(0, 0, 10, 0).IntersectWith(line(4, 0, 20, 0), kind, pts, 1e-6));
  ASSERT_EQ(pts.length(), 2);
  expectPoint(pts[1], 10, 0);
  // pts still holds the two points of the overlap; a length of 2 afterwards means the call
  // replaced them.
  ASSERT_TRUE(line(-20, 5, 20, 5).IntersectWith(arc(10, 0, -10, 0, 1.0), kind, pts, 1e-6));
  ASSERT_EQ(pts.length(), 2);
  expectPoint(pts[1], std::sqrt(75.0), 5);
}

TEST(CGeBorder, ParallelComparesDirectionsOnly) {
  struct Case {
    const char* name;
    CGeBorder a, b;
    int parallel;
  };
  // The angle tolerance is 0.001 radians: a rise of 0.5 over 1000 is 0.0005 and passes, 2 over
  // 1000 is 0.002 and fails. The gap between lines plays no part, not even 500. Arcs are parallel
  // when they share a centre, whatever their radii (10 and 20 here) or sense of travel.
  const Case cases[] = {
      {"same direction, far apart", line(0, 0, 10, 0), line(0, 500, 3, 500), 1},
      {"anti-parallel", line(0, 0, 10, 0), line(10, 7, 0, 7), 1},
      {"within the angle tolerance", line(0, 0, 1000, 0), line(0, 0, 1000, 0.5), 1},
      {"beyond the angle tolerance", line(0, 0, 1000, 0), line(0, 0, 1000, 2), 0},
      {"anti-parallel within the tolerance", line(0, 0, 1000, 0), line(1000, 0.5, 0, 0), 1},
      {"perpendicular", line(0, 0, 10, 0), line(0, 0, 0, 10), 0},
      {"concentric arcs", arc(10, 0, 0, 10, kQuarter), arc(0, -20, 20, 0, kQuarter), 1},
      {"concentric arcs run opposite ways", arc(10, 0, 0, 10, kQuarter), arc(0, 20, 20, 0, -kQuarter), 1},
      {"arcs about different centres", arc(10, 0, 0, 10, kQuarter), arc(15, 0, 5, 10, kQuarter), 0},
      {"a line and an arc", line(0, 0, 10, 0), arc(10, 0, 0, 10, kQuarter), 0},
      {"a null border", line(0, 0, 0, 0), line(0, 0, 10, 0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asked both ways round, since the relation has to be symmetric.
    EXPECT_EQ(c.a.IsParallelTo(c.b, 0.001, 1.0), c.parallel);
    EXPECT_EQ(c.b.IsParallelTo(c.a, 0.001, 1.0), c.parallel);
  }
}

TEST(CGeBorder, BorderOnMeansLyingWithin) {
  struct Case {
    const char* name;
    CGeBorder x, y;
    double tol;
    bool on;
  };
  // The question is one-sided: x must lie within y, so swapping the first row's borders turns the
  // answer round. The flat arc rises by only 0.001 · 100 / 2 = 0.05 from its chord and passes for
  // a line at 1.0. The chord under the quarter arc has both ends on it, but its middle is about
  // 2.93 away from the arc, so testing the ends alone would not do.
  const Case cases[] = {
      {"a part lies within the whole", line(2, 0, 5, 0), line(0, 0, 10, 0), 1.0, true},
      {"the whole does not lie within a part", line(0, 0, 10, 0), line(2, 0, 5, 0), 1.0, false},
      {"run the other way", line(5, 0, 2, 0), line(0, 0, 10, 0), 1.0, true},
      {"off by less than the tolerance", line(2, 0.5, 5, 0.5), line(0, 0, 10, 0), 1.0, true},
      {"off by more than the tolerance", line(2, 1.5, 5, 1.5), line(0, 0, 10, 0), 1.0, false},
      {"sticking out past an end", line(8, 0, 12, 0), line(0, 0, 10, 0), 1.0, false},
      {"an arc within its circle's longer arc", arc(10, 0, 0, 10, kQuarter), arc(10, 0, -10, 0, 1.0), 1e-6, true},
      {"an arc on the other half of the circle", arc(-10, 0, 10, 0, 1.0), arc(10, 0, -10, 0, 1.0), 1e-6, false},
      {"a flat arc on a line", arc(0, 0, 100, 0, 0.001), line(-10, 0, 110, 0), 1.0, true},
      {"a line under an arc", line(10, 0, 0, 10), arc(10, 0, 0, 10, kQuarter), 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.x.IsBorderOn(c.y, c.tol), c.on);
  }
}

TEST(CGeBorder, PointsAndDirections) {
  CGeBorder a = arc(10, 0, 0, 10, kQuarter);  // ccw quarter about the origin
  const double h = 10 / std::sqrt(2.0);
  expectPoint(a.GetPointLCent(), h, h);
  expectPoint(a.GetClosestPoint(AcGePoint3d(30, 30, 0)), h, h);
  // The direction of (30, -30) is outside the arc's sweep of 0 to 90 degrees, so the nearest point
  // is the closer end and not a point of the full circle.
  expectPoint(a.GetClosestPoint(AcGePoint3d(30, -30, 0)), 10, 0);
  expectPoint(a.GetCenter(), 0, 0);
  EXPECT_NEAR(a.GetRadius(), 10, 1e-12);
  EXPECT_NEAR(a.GetLength(), 5 * kPi, 1e-12);
  // The point is about 0.71 outside the circle, within the tolerance of 1.0, while (1, 1) is about
  // 8.6 inside it.
  EXPECT_TRUE(a.IsPtOn(AcGePoint3d(h + 0.5, h + 0.5, 0), 1.0));
  EXPECT_FALSE(a.IsPtOn(AcGePoint3d(1, 1, 0), 1.0));
  // Tangents along the travel; the left normal of a ccw arc points at its centre.
  expectVector(a.GetVectorBegin(), 0, 1);
  expectVector(a.GetVectorEnd(), -1, 0);
  expectVector(a.GetLeftVector(), -1 / std::sqrt(2.0), -1 / std::sqrt(2.0));
  expectVector(a.GetLeftVector(AcGePoint3d(20, -3, 0)), -1, 0);  // nearest is the begin point
  CGeBorder l = line(0, 0, 0, 10);
  expectVector(l.GetVectorBegin(), 0, 1);
  expectVector(l.GetVectorEnd(), 0, 1);
  expectVector(l.GetLeftVector(), -1, 0);
  expectPoint(l.GetPointLCent(), 0, 5);
  // Straight below the polyline's bulge threshold.
  EXPECT_FALSE(arc(0, 0, 10, 0, 1e-7).IsArc());
  EXPECT_TRUE(a.IsArc());
  EXPECT_TRUE(CGeBorder().IsNull());
  // A length of 1e-7 already counts as null, while 0.1 does not.
  EXPECT_TRUE(line(1, 1, 1, 1 + 1e-7).IsNull());
  EXPECT_FALSE(line(1, 1, 1, 1.1).IsNull());
  CGeBorder r = a;
  // Reversing swaps the ends and negates the bulge together, so the border covers the same track
  // and its middle stays put.
  r.Reverse();
  expectPoint(r.GetPointBegin(), 0, 10);
  EXPECT_NEAR(r.GetBulge(), -kQuarter, 1e-15);
  expectPoint(r.GetPointLCent(), h, h);
}

TEST(CGeBorder, ExtendDist) {
  // A span shortened by 50 at its end (1), then at its start (0).
  CGeBorder span = line(0, 0, 1000, 0);
  // The second argument picks the end to move, and a negative distance shortens. The calls build
  // on each other: the start goes from 0 to 50, then a positive 500 takes it back to -450.
  ASSERT_TRUE(span.ExtendDist(-50, 1));
  ASSERT_TRUE(span.ExtendDist(-50, 0));
  expectPoint(span.GetPointBegin(), 50, 0);
  expectPoint(span.GetPointEnd(), 950, 0);
  ASSERT_TRUE(span.ExtendDist(500, 0));
  expectPoint(span.GetPointBegin(), -450, 0);
  // Too short to lose that much: refused, unchanged.
  CGeBorder shortOne = line(0, 0, 60, 0);
  // Taking off the whole 60 would leave a border without length.
  EXPECT_FALSE(shortOne.ExtendDist(-60, 1));
  expectPoint(shortOne.GetPointEnd(), 60, 0);
  // An arc grows and shrinks along its circle.
  CGeBorder a = arc(10, 0, 0, 10, kQuarter);
  // On radius 10 a length of 5π is a quarter turn. The arc becomes a half circle, whose bulge is
  // tan(180° / 4) = 1.
  ASSERT_TRUE(a.ExtendDist(5 * kPi, 1));  // a further quarter
  expectPoint(a.GetPointEnd(), -10, 0);
  EXPECT_NEAR(a.GetBulge(), 1.0, 1e-12);
  // Trimming the same length at the start leaves the quarter from (0, 10) to (-10, 0).
  ASSERT_TRUE(a.ExtendDist(-5 * kPi, 0));
  expectPoint(a.GetPointBegin(), 0, 10);
  EXPECT_NEAR(a.GetLength(), 5 * kPi, 1e-9);
  CGeBorder cw = arc(0, 10, 10, 0, -kQuarter);
  ASSERT_TRUE(cw.ExtendDist(5 * kPi, 1));
  expectPoint(cw.GetPointEnd(), 0, -10);
  // The arc is 10π long by now and a full circle is 20π, so the extended arc would run over
  // itself.
  EXPECT_FALSE(cw.ExtendDist(20 * kPi, 0));  // beyond a full turn
  EXPECT_FALSE(CGeBorder().ExtendDist(1, 1));
}

TEST(CGeBorder, ResignInTrackSplitsAnArc) {
  // The arc of a polyline vertex re-bounded at a point of it, both ways.
  CGeBorder a = arc(10, 0, -10, 0, 1.0);  // upper half circle, ccw
  const double h = 10 / std::sqrt(2.0);
  AcGePoint3d split(h, h, 0);
  // Each half starts as a copy of the whole arc, because ResignInTrack takes the circle and the
  // sense of travel from the border it is called on.
  CGeBorder head = a, tail = a;
  ASSERT_TRUE(head.ResignInTrack(a.GetPointBegin(), split));
  ASSERT_TRUE(tail.ResignInTrack(split, a.GetPointEnd()));
  // Four times the arctangent of the bulge is the included angle. The split at 45 degrees leaves
  // 45 for the head and 135 for the tail, which add up to the half circle.
  EXPECT_NEAR(4 * std::atan(head.GetBulge()), kPi / 4, 1e-12);
  EXPECT_NEAR(4 * std::atan(tail.GetBulge()), 3 * kPi / 4, 1e-12);
  expectPoint(head.GetCenter(), 0, 0);
  expectPoint(tail.GetCenter(), 0, 0);
  EXPECT_NEAR(head.GetLength() + tail.GetLength(), a.GetLength(), 1e-9);
  // A clockwise arc keeps turning clockwise.
  CGeBorder cw = arc(-10, 0, 10, 0, -1.0);
  ASSERT_TRUE(cw.ResignInTrack(AcGePoint3d(-10, 0, 0), split));
  EXPECT_NEAR(4 * std::atan(cw.GetBulge()), -3 * kPi / 4, 1e-12);
  // A point off the track is refused.
  CGeBorder keep = a;
  // The first point is the circle's centre. The second lies on the ray towards the split but only
  // 7.07 from the centre, so matching the angle is not enough. A refusal leaves the border as it
  // was, as the bulge below shows.
  EXPECT_FALSE(keep.ResignInTrack(AcGePoint3d(0, 0, 0), split));
  EXPECT_FALSE(keep.ResignInTrack(AcGePoint3d(5, 5, 0), split));
  EXPECT_NEAR(keep.GetBulge(), 1.0, 1e-15);
  // A line is re-bounded on its line.
  CGeBorder l = line(0, 0, 10, 0);
  ASSERT_TRUE(l.ResignInTrack(AcGePoint3d(2, 0, 0), AcGePoint3d(7, 0, 0)));
  EXPECT_NEAR(l.GetLength(), 5, 1e-12);
}

TEST(CGeBorder, CurvesAndPolylines) {
  struct Case {
    const char* name;
    CGeBorder b;
    bool arc;
  };
  const Case cases[] = {
      {"line", line(0, 0, 30, 40), false},
      {"ccw arc", arc(10, 0, 0, 10, kQuarter), true},
      {"cw arc", arc(0, 10, 10, 0, -kQuarter), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // CreateCurve hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<AcDbCurve> curve(c.b.CreateCurve());
    ASSERT_TRUE(curve);
    // The cast gives null for a curve that is no AcDbArc, so this tells an arc from a line.
    EXPECT_EQ(AcDbArc::cast(curve.get()) != nullptr, c.arc);
    double len = 0;
    curve->getLength(len);
    EXPECT_NEAR(len, c.b.GetLength(), 1e-9);
    AcGePoint3d mid;
    // Half the length leads to the same point from either end, so this check holds whichever way
    // the curve runs. It does catch an arc drawn on the wrong side of its chord, which length
    // alone would miss.
    curve->getPointAtDist(len / 2, mid);
    expectPoint(mid, c.b.GetPointLCent().x, c.b.GetPointLCent().y, 1e-9);
    AcDbPolyline pl;
    ASSERT_TRUE(c.b.GetPoly(pl));
    ASSERT_EQ(pl.numVerts(), 2u);
    EXPECT_FALSE(pl.isClosed());
    // The polyline carries the signed bulge itself, so a clockwise arc keeps its sense of travel
    // here.
    EXPECT_DOUBLE_EQ(bulgeAt(pl, 0), c.b.GetBulge());
    EXPECT_NEAR(pl.length(), c.b.GetLength(), 1e-9);
  }
  // A null border has nothing to draw: no curve is created, and GetPoly reports false.
  EXPECT_EQ(CGeBorder().CreateCurve(), nullptr);
  AcDbPolyline pl;
  EXPECT_FALSE(CGeBorder().GetPoly(pl));
}
