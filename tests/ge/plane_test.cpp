/*
 * Checks planes, bounding boxes and intervals: how they are built, what they contain and how
 * planes meet lines and one another. Queries that can fail return a bool and write their result
 * through a reference argument. The tests therefore cover degenerate input, such as parallel
 * planes, zero normals and empty boxes, next to the ordinary cases.
 */
#include "ge/ge_test_util.h"

namespace {

TEST(AcGePlane, PlanePlaneIntersection) {
  struct Case {
    const char* name;
    AcGePlane a, b;
    bool meets;
    AcGeVector3d dir;
  };
  // The line's direction is the cross product of the normals: (0, 1, 1) x (1, 0, 0) = (0, 1, -1).
  // Parallel planes give no line even when their normals point opposite ways, and neither does a
  // plane with itself.
  const Case cases[] = {
      {"XY and YZ", AcGePlane::kXYPlane, AcGePlane::kYZPlane, true, {0, 1, 0}},
      {"z = 2 and x = 3", {AcGePoint3d(0, 0, 2), AcGeVector3d(0, 0, 1)}, {AcGePoint3d(3, 0, 0), AcGeVector3d(1, 0, 0)}, true, {0, 1, 0}},
      {"tilted", {AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 1)}, {AcGePoint3d(5, 5, 5), AcGeVector3d(1, 0, 0)}, true, {0, 1, -1}},
      {"parallel", AcGePlane::kXYPlane, {AcGePoint3d(0, 0, 4), AcGeVector3d(0, 0, -1)}, false, {}},
      {"the same plane", AcGePlane::kXYPlane, AcGePlane::kXYPlane, false, {}},
  };
  for (const Case& c : cases) {
    AcGeLine3d line;
    // A wrong answer must end the test here, because the line below would not hold a result.
    ASSERT_EQ(c.a.intersectWith(c.b, line), c.meets) << c.name;
    if (!c.meets) continue;
    // Parallel is enough, since the line may run either way.
    EXPECT_TRUE(line.direction().isParallelTo(c.dir)) << c.name << " " << line.direction();
    // The point at 0 checks the position of the line, while the far parameters would show a small
    // error in its direction.
    for (double t : {-100.0, 0.0, 37.5}) {
      const AcGePoint3d p = line.evalPoint(t);
      EXPECT_TRUE(c.a.isOn(p, AcGeTol(1e-9, 1e-9))) << c.name << " " << p;
      EXPECT_TRUE(c.b.isOn(p, AcGeTol(1e-9, 1e-9))) << c.name << " " << p;
    }
  }
}

TEST(AcGePlane, LinesMeetPlanes) {
  const AcGePlane floor(AcGePoint3d(0, 0, 3), AcGeVector3d(0, 0, 1));
  AcGePoint3d p(-1, -1, -1);
  EXPECT_TRUE(floor.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 0), AcGeVector3d(1, 0, 1)), p));
  // The line climbs one unit in z per unit in x, so it reaches z = 3 at x = 1 + 3 = 4.
  EXPECT_TRUE(Near(p, AcGePoint3d(4, 1, 3)));
  EXPECT_FALSE(floor.intersectWith(AcGeLineSeg3d(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 2)), p)) << "segment stops short";
  EXPECT_TRUE(floor.intersectWith(AcGeLineSeg3d(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 3)), p)) << "segment ends on it";
  // A line inside the plane has no single meeting point and reports false, just like a parallel
  // one outside it; isOn tells the two apart below.
  EXPECT_FALSE(floor.intersectWith(AcGeLine3d(AcGePoint3d(0, 0, 3), AcGeVector3d(1, 0, 0)), p)) << "lies in it";
  EXPECT_FALSE(floor.intersectWith(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)), p)) << "parallel";
  EXPECT_TRUE(AcGeLine3d(AcGePoint3d(0, 0, 3), AcGeVector3d(1, 1, 0)).isOn(floor));
  EXPECT_TRUE(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 1, 0)).isParallelTo(floor));
}

TEST(AcGePlane, ProjectionAndDistances) {
  const AcGePlane slope(AcGePoint3d(0, 0, 0), AcGeVector3d(0, -1, 1));
  struct Case {
    AcGePoint3d p;
    AcGeVector3d dir;
    bool ok;
    AcGePoint3d expected;
  };
  // The plane is z = y. Projecting (3, 4, 0) along z raises it to z = 4, and neither the sign nor
  // the length of the direction matters. The directions (1, 0, 0) and (0, 1, 1) are perpendicular
  // to the normal (0, -1, 1), so they never reach the plane, and a zero direction leads nowhere.
  const Case cases[] = {
      {{3, 4, 0}, {0, 0, 1}, true, {3, 4, 4}},
      {{3, 4, 0}, {0, 0, -7}, true, {3, 4, 4}},
      {{3, 0, 5}, {0, 1, 0}, true, {3, 5, 5}},
      {{3, 4, 0}, {1, 0, 0}, false, {}},
      {{3, 4, 0}, {0, 1, 1}, false, {}},
      {{3, 4, 0}, {0, 0, 0}, false, {}},
  };
  for (const Case& c : cases) {
    AcGePoint3d out(-1, -1, -1);
    EXPECT_EQ(slope.project(c.p, c.dir, out), c.ok) << c.p << " along " << c.dir;
    if (c.ok) {
      EXPECT_TRUE(Near(out, c.expected)) << out;
      EXPECT_TRUE(Near(c.p.project(slope, c.dir), c.expected));
    } else {
      // A failed projection leaves the output as it was.
      EXPECT_TRUE(Near(out, AcGePoint3d(-1, -1, -1)));
      EXPECT_TRUE(Near(c.p.project(slope, c.dir), c.p)) << "unprojectable points stay put";
    }
  }
  const AcGePoint3d above(0, 0, 2);
  // Positive distances lie on the side the normal points to. The normal has length sqrt(2), so the
  // offset 2 gives 2 / sqrt(2) = sqrt(2).
  EXPECT_NEAR(slope.signedDistanceTo(above), std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(slope.signedDistanceTo(AcGePoint3d(0, 2, 0)), -std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(slope.distanceTo(AcGePoint3d(0, 2, 0)), std::sqrt(2.0), 1e-12);
  EXPECT_TRUE(Near(above.orthoProject(slope), AcGePoint3d(0, 1, 1)));
  EXPECT_TRUE(slope.isOn(AcGePoint3d(7, 1, 1)));
  EXPECT_FALSE(slope.isOn(AcGePoint3d(7, 1, 1.001)));
}

TEST(AcGePlane, ConstructionForms) {
  // The middle argument acts as the origin: the normal is the direction to the first point crossed
  // with the direction to the third, x cross y = +z. Taking the first point as the origin instead
  // would flip it.
  const AcGePlane three(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  EXPECT_TRUE(Near(three.normal(), AcGeVector3d(0, 0, 1)));
  const AcGePlane coeff(0, 0, 2, -6);  // z = 3
  EXPECT_TRUE(coeff.isOn(AcGePoint3d(5, 5, 3)));
  double a, b, c, d;
  coeff.getCoefficients(a, b, c, d);
  // Coefficients are fixed only up to a common factor, so the test puts the point (5, 5, 3) into
  // the equation and does not compare them with 0, 0, 2, -6.
  EXPECT_NEAR(a * 5 + b * 5 + c * 3 + d, 0.0, 1e-12);
  EXPECT_TRUE(AcGePlane::kXYPlane.isValid());
  const AcGePlane collinear(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  // Three points on one line give no normal. Construction still completes, and isValid is how a
  // caller finds out.
  EXPECT_FALSE(collinear.isValid());
  EXPECT_FALSE(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 0)).isValid());
  AcGePoint3d o;
  AcGeVector3d u, v;
  AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 5)).getCoordSystem(o, u, v);
  EXPECT_TRUE(Near(u, AcGeVector3d::kXAxis));
  EXPECT_TRUE(Near(v, AcGeVector3d::kYAxis));
  EXPECT_TRUE(AcGePlane::kYZPlane.isPerpendicularTo(AcGePlane::kZXPlane));
  EXPECT_TRUE(AcGePlane::kXYPlane.isCoplanarTo(AcGePlane(AcGePoint3d(9, 9, 0), AcGeVector3d(0, 0, -1))));
  AcGePlane moved = AcGePlane::kXYPlane;
  moved.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 4)));
  EXPECT_TRUE(moved.isOn(AcGePoint3d(1, 2, 4)));
}

TEST(AcGeBoundBlock, ExtendsContainsAndSeparates) {
  AcGeBoundBlock3d box;
  EXPECT_TRUE(box.isEmpty());
  EXPECT_FALSE(box.contains(AcGePoint3d::kOrigin));
  box.extend(AcGePoint3d(1, 1, 1)).extend(AcGePoint3d(-1, 3, 0));
  // The corners are taken per axis and need not be one of the points added.
  EXPECT_TRUE(Near(box.minPoint(), AcGePoint3d(-1, 1, 0)));
  EXPECT_TRUE(Near(box.maxPoint(), AcGePoint3d(1, 3, 1)));
  EXPECT_TRUE(box.contains(AcGePoint3d(0, 2, 0.5)));
  EXPECT_FALSE(box.contains(AcGePoint3d(0, 4, 0.5)));
  // The last argument widens the box, so y = 4 fits against the maximum 3 + 1.
  EXPECT_TRUE(box.contains(AcGePoint3d(0, 4, 0.5), 1.0));
  // The corners of b are given out of order and are sorted to (2.5, 3) and (3, 5). The largest gap
  // to a is 1 in y, so a tolerance of 1.0 is just enough to join them.
  const AcGeBoundBlock2d a(AcGePoint2d(0, 0), AcGePoint2d(2, 2)), b(AcGePoint2d(3, 3), AcGePoint2d(2.5, 5));
  EXPECT_TRUE(a.isDisjoint(b));
  EXPECT_FALSE(a.isDisjoint(b, 1.0));
  AcGeBoundBlock2d shrunk = a;
  // Shrinking by 1.5 moves the minimum to 1.5 and the maximum to 0.5; crossed corners mean an
  // empty box.
  shrunk.swell(-1.5);
  EXPECT_TRUE(shrunk.isEmpty());
}

TEST(AcGeInterval, BoundsAndContainment) {
  AcGeInterval i(5.0, 1.0);
  EXPECT_TRUE(i.isBounded());
  EXPECT_DOUBLE_EQ(i.lowerBound(), 1.0);
  EXPECT_DOUBLE_EQ(i.length(), 4.0);
  EXPECT_TRUE(i.contains(5.0));
  EXPECT_FALSE(i.contains(5.1));
  // The flag true makes 2.0 a lower bound with nothing above it. Such an interval reports the
  // length -1, so check isBounded before using length.
  const AcGeInterval below(true, 2.0);
  EXPECT_TRUE(below.contains(1e9));
  EXPECT_FALSE(below.contains(1.0));
  EXPECT_DOUBLE_EQ(below.length(), -1.0);
  EXPECT_TRUE(AcGeInterval().isUnBounded());
  EXPECT_TRUE(AcGeInterval(0.0, 1.0) == AcGeInterval(1.0, 0.0));
}

}  // namespace
