/*
 * Checks vector, point and plane arithmetic against answers worked out by hand. Tables of cases
 * run through one loop where many inputs share a rule, and single expectations cover the rest.
 * Near compares computed coordinates, while isEqualTo, isParallelTo and their kin are themselves
 * under test, with the default tolerance or an explicit AcGeTol. The tests share no mutable state,
 * so they can run in any order.
 */
#include <cmath>

#include "ge/ge_test_util.h"

namespace {
constexpr double kPi = AcGe::kPi;

TEST(AcGeVector, ZeroVectorsNormaliseToZero) {
  // An exact zero and two vectors whose lengths, 1e-12 and about 1.4e-11, fall below the default
  // vector tolerance of 1e-10, so all three must count as zero.
  const AcGeVector3d zeros[] = {AcGeVector3d(0, 0, 0), AcGeVector3d(1e-12, 0, 0), AcGeVector3d(0, -1e-11, 1e-11)};
  for (const AcGeVector3d& z : zeros) {
    const AcGeVector3d n = z.normal();
    EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z));
    EXPECT_TRUE(n.isEqualTo(AcGeVector3d::kIdentity)) << z;
    AcGeVector3d v = z;
    // Starts as kOk so that k0This below can only have been written by normalize.
    AcGeError flag = AcGe::kOk;
    v.normalize(AcGeContext::gTol, flag);
    EXPECT_EQ(flag, AcGe::k0This);
    // A zero vector has no direction, so it is neither parallel nor perpendicular to anything, and
    // its angle is 0 rather than NaN.
    EXPECT_FALSE(z.isParallelTo(AcGeVector3d::kXAxis));
    EXPECT_FALSE(z.isPerpendicularTo(AcGeVector3d::kXAxis));
    EXPECT_DOUBLE_EQ(z.angleTo(AcGeVector3d::kXAxis), 0.0);
  }
  EXPECT_TRUE(AcGeVector2d(0, 0).normal().isEqualTo(AcGeVector2d::kIdentity));
  EXPECT_TRUE(Near(AcGeVector3d(3, 4, 0).normal(), AcGeVector3d(0.6, 0.8, 0)));
  EXPECT_TRUE(AcGeVector3d(0, 0, -7).normal().isUnitLength());
}

TEST(AcGeVector, SignedAngleTurnsAboutTheReference) {
  struct Case {
    AcGeVector3d from, to, ref;
    double expected;
  };
  // With a reference the angle runs counter-clockwise about it over a full turn: x to y is π/2
  // about +z, but 3π/2 once the reference is flipped to -z.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, kPi / 2},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 3 * kPi / 2},
      {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 3 * kPi / 2},
      {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, kPi},
      {{1, 0, 0}, {5, 0, 0}, {0, 0, 1}, 0.0},
      {{1, 1, 0}, {-1, 1, 0}, {0, 0, 1}, kPi / 2},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, kPi / 2},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.from.angleTo(c.to, c.ref), c.expected, 1e-12) << c.from << " -> " << c.to << " about " << c.ref;
    const double unsignedAngle = c.from.angleTo(c.to);
    // Without a reference the shorter way round is expected: for 3π/2 the minimum of 3π/2 and π/2
    // gives π/2.
    EXPECT_NEAR(unsignedAngle, std::min(c.expected, 2 * kPi - c.expected), 1e-12);
  }
  EXPECT_NEAR(AcGeVector2d(0, -1).angle(), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(-1, -1)), 3 * kPi / 4, 1e-12);
}

TEST(AcGeVector, DirectionRelations) {
  struct Case {
    AcGeVector3d a, b;
    bool parallel, codirectional, perpendicular;
  };
  // The fourth pair is about 7e-13 radians apart, within the 1e-10 tolerance; the fifth, about
  // 7e-7 apart, is outside it. The last pair has dot product -2 + 2 + 0 = 0.
  const Case cases[] = {
      {{1, 0, 0}, {3, 0, 0}, true, true, false},
      {{1, 0, 0}, {-3, 0, 0}, true, false, false},
      {{1, 0, 0}, {0, 2, 0}, false, false, true},
      {{1, 1, 0}, {1, 1, 1e-12}, true, true, false},
      {{1, 1, 0}, {1, 1, 1e-6}, false, false, false},
      {{1, 2, 3}, {-2, 1, 0}, false, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.isParallelTo(c.b), c.parallel) << c.a << c.b;
    EXPECT_EQ(c.a.isCodirectionalTo(c.b), c.codirectional) << c.a << c.b;
    EXPECT_EQ(c.a.isPerpendicularTo(c.b), c.perpendicular) << c.a << c.b;
  }
  const AcGeTol loose(1e-3, 1e-3);
  EXPECT_TRUE(AcGeVector3d(1, 1, 0).isParallelTo(AcGeVector3d(1, 1, 1e-6), loose));
}

TEST(AcGeVector, PerpendicularsRotationsAndMirrors) {
  // Covers both z directions and a vector almost along z, where a helper axis chosen too close to
  // v would give a poor cross product.
  const AcGeVector3d samples[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {1, 2, 3}, {0.001, 0.001, 1}};
  for (const AcGeVector3d& v : samples) {
    const AcGeVector3d p = v.perpVector();
    EXPECT_TRUE(p.isUnitLength()) << v;
    EXPECT_TRUE(p.isPerpendicularTo(v)) << v;
  }
  EXPECT_TRUE(Near(AcGeVector3d::kZAxis.perpVector(), AcGeVector3d::kXAxis)) << "arbitrary-axis rule";
  EXPECT_TRUE(Near(AcGeVector2d(2, 1).perpVector(), AcGeVector2d(-1, 2)));

  EXPECT_TRUE(Near(AcGeVector3d(1, 0, 0).rotateBy(kPi / 2, AcGeVector3d::kZAxis), AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(Near(AcGeVector3d(0, 1, 0).rotateBy(kPi / 2, AcGeVector3d::kXAxis), AcGeVector3d(0, 0, 1)));
  // A zero axis defines no rotation, so the vector must come back unchanged.
  EXPECT_TRUE(Near(AcGeVector3d(1, 2, 3).rotateBy(1.0, AcGeVector3d::kIdentity), AcGeVector3d(1, 2, 3)));
  EXPECT_TRUE(Near(AcGeVector2d(1, 0).rotateBy(-kPi / 2), AcGeVector2d(0, -1)));
  // In 3D the argument is the mirror plane's normal, here not of unit length; in 2D it is the
  // direction of the mirror line.
  EXPECT_TRUE(Near(AcGeVector3d(1, 2, 3).mirror(AcGeVector3d(0, 0, 5)), AcGeVector3d(1, 2, -3)));
  EXPECT_TRUE(Near(AcGeVector2d(1, 2).mirror(AcGeVector2d(1, 0)), AcGeVector2d(1, -2)));

  AcGePoint2d p(3, 1);
  // The offset from the centre, (2, 0), turns to (-2, 0), which lands on (-1, 1).
  EXPECT_TRUE(Near(p.rotateBy(kPi, AcGePoint2d(1, 1)), AcGePoint2d(-1, 1)));
  AcGePoint3d q(2, 0, 0);
  EXPECT_TRUE(Near(q.scaleBy(3, AcGePoint3d(1, 0, 0)), AcGePoint3d(4, 0, 0)));
  AcGePoint2d r(2, 5);
  EXPECT_TRUE(Near(r.mirror(AcGeLine2d(AcGePoint2d(0, 1), AcGeVector2d(1, 0))), AcGePoint2d(2, -3)));
}

TEST(AcGeVector, PlaneCoordinatesRoundTrip) {
  // A shifted origin and a non-unit, oblique normal make sure neither is taken for granted by the
  // conversions.
  const AcGePlane tilted(AcGePoint3d(10, 20, 30), AcGeVector3d(1, 1, 1));
  const AcGePoint2d inPlane(3, -4);
  const AcGePoint3d world(tilted, inPlane);
  EXPECT_TRUE(tilted.isOn(world));
  EXPECT_TRUE(Near(world.convert2d(tilted), inPlane));
  EXPECT_TRUE(Near(inPlane.convert3d(tilted), world));
  const AcGeVector3d v(tilted, AcGeVector2d(1, 2));
  EXPECT_TRUE(Near(v.convert2d(tilted), AcGeVector2d(1, 2)));
  // The simple forms drop or add z.
  EXPECT_TRUE(Near(AcGePoint3d(1, 2, 3).convert2d(), AcGePoint2d(1, 2)));
  EXPECT_TRUE(Near(AcGePoint2d(1, 2).convert3d(5), AcGePoint3d(1, 2, 5)));
  EXPECT_TRUE(Near(AcGePoint3d(7, 8, 9).convert2d(AcGePlane::kXYPlane), AcGePoint2d(7, 8)));
}

TEST(AcGeVector, EqualityUsesTheTolerance) {
  const AcGePoint3d a(1, 1, 1);
  EXPECT_TRUE(a.isEqualTo(AcGePoint3d(1 + 5e-11, 1, 1)));
  EXPECT_FALSE(a.isEqualTo(AcGePoint3d(1 + 1e-9, 1, 1)));
  // The points are 0.5 apart, inside the point tolerance of 1.0, which is the first argument.
  EXPECT_TRUE(a.isEqualTo(AcGePoint3d(1.5, 1, 1), AcGeTol(1.0, 1e-10)));
  EXPECT_TRUE(a == AcGePoint3d(1, 1, 1 + 1e-11));
  AcGeTol tol;
  tol.setEqualPoint(0.25);
  EXPECT_DOUBLE_EQ(tol.equalPoint(), 0.25);
  // Changing a local tolerance must leave the global one alone.
  EXPECT_DOUBLE_EQ(AcGeContext::gTol.equalPoint(), 1e-10);
  EXPECT_DOUBLE_EQ(AcGeContext::gTol.equalVector(), 1e-10);
}

}  // namespace
