#include "ge/ge_test_util.h"

namespace {
constexpr double kPi = AcGe::kPi;
typedef AcGePoint2d P;

TEST(AcGeCircArc2d, ThroughThreePoints) {
  struct Case {
    P a, b, c;
    P center;
    double radius;
    bool clockWise;
    double span;
  };
  const Case cases[] = {
      {{5, 0}, {0, 5}, {-5, 0}, {0, 0}, 5, false, kPi},
      {{-5, 0}, {0, 5}, {5, 0}, {0, 0}, 5, true, kPi},
      {{5, 0}, {0, -5}, {0, 5}, {0, 0}, 5, true, 3 * kPi / 2},
      {{11, 1}, {1, 11}, {1, -9}, {1, 1}, 10, false, 3 * kPi / 2},
  };
  for (const Case& c : cases) {
    const AcGeCircArc2d arc(c.a, c.b, c.c);
    EXPECT_TRUE(Near(arc.center(), c.center)) << c.a << c.b << c.c;
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_EQ(arc.isClockWise(), c.clockWise);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), c.span, 1e-12);
    EXPECT_TRUE(Near(arc.startPoint(), c.a));
    EXPECT_TRUE(Near(arc.endPoint(), c.c));
    EXPECT_TRUE(arc.isOn(c.b));
    EXPECT_NEAR(arc.length(), c.radius * c.span, 1e-9);
  }
  AcGeCircArc2d arc(P(0, 0), 1.0);
  AcGeError error = AcGe::kOk;
  arc.set(P(0, 0), P(1, 1), P(2, 2), error);
  EXPECT_EQ(error, AcGe::kLinearlyDependentArg1Arg2Arg3);
  EXPECT_NEAR(arc.radius(), 1.0, 0.0) << "a failed set leaves the arc alone";
  arc.set(P(0, 0), P(0, 0), P(2, 2), error);
  EXPECT_EQ(error, AcGe::kEqualArg1Arg2);
  EXPECT_TRUE(AcGeCircArc2d(P(0, 0), P(1, 1), P(2, 2)).isDegenerate());
}

TEST(AcGeCircArc2d, FromABulge) {
  struct Case {
    const char* name;
    P start, end;
    double bulge;
    bool flag;
    P center;
    double radius, span;
    bool clockWise;
    P mid;
  };
  const double q = std::tan(kPi / 8);  // a quarter circle
  const Case cases[] = {
      {"half circle left", {0, 0}, {10, 0}, 1.0, true, {5, 0}, 5, kPi, false, {5, -5}},
      {"half circle right", {0, 0}, {10, 0}, -1.0, true, {5, 0}, 5, kPi, true, {5, 5}},
      {"quarter", {10, 0}, {0, 10}, q, true, {0, 0}, 10, kPi / 2, false, {10 / std::sqrt(2.0), 10 / std::sqrt(2.0)}},
      {"three quarters", {10, 0}, {0, -10}, 1.0 / q, true, {0, 0}, 10, 3 * kPi / 2, false, {-10 / std::sqrt(2.0), 10 / std::sqrt(2.0)}},
      {"height form", {0, 0}, {10, 0}, 5.0, false, {5, 0}, 5, kPi, false, {5, -5}},
  };
  for (const Case& c : cases) {
    const AcGeCircArc2d arc(c.start, c.end, c.bulge, c.flag);
    EXPECT_TRUE(Near(arc.center(), c.center)) << c.name << " " << arc.center();
    EXPECT_NEAR(arc.radius(), c.radius, 1e-9) << c.name;
    EXPECT_NEAR(arc.endAng() - arc.startAng(), c.span, 1e-12) << c.name;
    EXPECT_EQ(arc.isClockWise(), c.clockWise) << c.name;
    EXPECT_TRUE(Near(arc.startPoint(), c.start)) << c.name;
    EXPECT_TRUE(Near(arc.endPoint(), c.end)) << c.name;
    EXPECT_TRUE(Near(arc.midPoint(), c.mid)) << c.name << " " << arc.midPoint();
    if (c.flag) {
      EXPECT_NEAR(arc.bulge(), c.bulge, 1e-12) << c.name;
    }
  }
  EXPECT_TRUE(AcGeCircArc2d(P(0, 0), P(10, 0), 0.0).isDegenerate());
  EXPECT_TRUE(AcGeCircArc2d(P(3, 3), P(3, 3), 1.0).isDegenerate());
}

TEST(AcGeCircArc2d, ClosestPointsAndOn) {
  // Quarter from (5, 0) to (0, 5).
  const AcGeCircArc2d arc(P(0, 0), 5.0, 0.0, kPi / 2);
  struct Case {
    P query, closest;
    bool on;
  };
  const Case cases[] = {
      {{10, 10}, {5 / std::sqrt(2.0), 5 / std::sqrt(2.0)}, false},
      {{3, 4}, {3, 4}, true},
      {{10, -1}, {5, 0}, false},
      {{-1, 10}, {0, 5}, false},
      {{-3, -3}, {5, 0}, false},
      {{5, -4e-11}, {5, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(arc.closestPointTo(c.query), c.closest)) << c.query;
    EXPECT_EQ(arc.isOn(c.query), c.on) << c.query;
  }
  EXPECT_FALSE(arc.isOn(P(-3, -4))) << "on the circle but outside the span";
  EXPECT_TRUE(arc.isInside(P(1, 1)));
  AcGeLine2d tangent;
  ASSERT_TRUE(arc.tangent(P(5, 0), tangent));
  EXPECT_TRUE(tangent.direction().isParallelTo(AcGeVector2d(0, 1)));
  EXPECT_FALSE(arc.tangent(P(1, 1), tangent));
}

TEST(AcGeCircArc2d, ReverseComplementAndTransform) {
  const AcGeCircArc2d arc(P(1, 1), P(6, 1), 0.5);
  AcGeCircArc2d rev = arc;
  rev.reverseParam();
  EXPECT_TRUE(Near(rev.startPoint(), arc.endPoint()));
  EXPECT_TRUE(Near(rev.endPoint(), arc.startPoint()));
  EXPECT_TRUE(Near(rev.midPoint(), arc.midPoint()));
  EXPECT_NE(rev.isClockWise(), arc.isClockWise());

  AcGeCircArc2d rest = arc;
  rest.setToComplement();
  EXPECT_NEAR(rest.length() + arc.length(), 2 * kPi * arc.radius(), 1e-9);
  EXPECT_TRUE(Near(rest.startPoint(), arc.endPoint()));

  AcGeCircArc2d mirrored = arc;
  const AcGeMatrix2d flip = AcGeMatrix2d::mirroring(AcGeLine2d(P(0, 0), AcGeVector2d(1, 0)));
  mirrored.transformBy(flip);
  EXPECT_TRUE(Near(mirrored.startPoint(), flip * arc.startPoint()));
  EXPECT_TRUE(Near(mirrored.endPoint(), flip * arc.endPoint()));
  EXPECT_TRUE(Near(mirrored.midPoint(), flip * arc.midPoint()));
  EXPECT_NE(mirrored.isClockWise(), arc.isClockWise());

  AcGeCircArc2d scaled = arc;
  scaled.transformBy(AcGeMatrix2d::scaling(2.0, P(1, 1)));
  EXPECT_NEAR(scaled.radius(), 2 * arc.radius(), 1e-9);
  EXPECT_TRUE(Near(scaled.endPoint(), P(11, 1)));

  EXPECT_TRUE(AcGeCircArc2d(P(0, 0), 2.0).isClosed());
  EXPECT_FALSE(arc.isClosed());
  AcGeCircArc2d wrapped(P(0, 0), 1.0, 3 * kPi / 2, kPi / 2);
  EXPECT_NEAR(wrapped.endAng() - wrapped.startAng(), kPi, 1e-12) << "an end below the start wraps";
  EXPECT_TRUE(wrapped.isOn(P(1, 0)));
  EXPECT_FALSE(wrapped.isOn(P(-1, 0)));
}

TEST(AcGeCircArc3d, ConstructionAndQueries) {
  const AcGeCircArc3d arc(AcGePoint3d(5, 0, 0), AcGePoint3d(0, 5, 0), AcGePoint3d(-5, 0, 0));
  EXPECT_TRUE(Near(arc.center(), AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(Near(arc.normal(), AcGeVector3d(0, 0, 1)));
  EXPECT_NEAR(arc.length(), 5 * kPi, 1e-9);
  const AcGeCircArc3d cw(AcGePoint3d(-5, 0, 0), AcGePoint3d(0, 5, 0), AcGePoint3d(5, 0, 0));
  EXPECT_TRUE(Near(cw.normal(), AcGeVector3d(0, 0, -1)));
  EXPECT_TRUE(cw.isOn(AcGePoint3d(0, 5, 0)));
  EXPECT_FALSE(cw.isOn(AcGePoint3d(0, -5, 0)));
  EXPECT_FALSE(cw.isOn(AcGePoint3d(0, 5, 1e-3)));
  EXPECT_TRUE(Near(cw.closestPointTo(AcGePoint3d(0, 10, 7)), AcGePoint3d(0, 5, 0)));

  const AcGeCircArc3d tilted(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 1, 0), AcGeVector3d(0, 0, 1), 2.0, 0, kPi / 2);
  EXPECT_TRUE(Near(tilted.startPoint(), AcGePoint3d(1, 2, 5)));
  AcGePlane plane;
  tilted.getPlane(plane);
  EXPECT_TRUE(plane.isOn(tilted.endPoint()));
  EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d(1, 1, 0)));

  AcGeCircArc3d moved = tilted;
  const AcGeMatrix3d m = AcGeMatrix3d::mirroring(AcGePlane::kXYPlane);
  moved.transformBy(m);
  EXPECT_TRUE(Near(moved.startPoint(), m * tilted.startPoint()));
  EXPECT_TRUE(Near(moved.endPoint(), m * tilted.endPoint()));
  EXPECT_TRUE(Near(moved.midPoint(), m * tilted.midPoint()));

  AcGeCircArc3d rev = tilted;
  rev.reverseParam();
  EXPECT_TRUE(Near(rev.startPoint(), tilted.endPoint()));
  EXPECT_TRUE(Near(rev.midPoint(), tilted.midPoint()));
  EXPECT_TRUE(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2)).isDegenerate());
}

TEST(AcGeCurve, CopiesKeepTheirKind) {
  const AcGeCurve2d* curves[] = {new AcGeLineSeg2d(P(0, 0), P(1, 0)), new AcGeCircArc2d(P(0, 0), P(2, 0), 1.0),
                                 new AcGeLine2d(P(0, 0), P(0, 1))};
  const AcGe::EntityId kinds[] = {AcGe::kLineSeg2d, AcGe::kCircArc2d, AcGe::kLine2d};
  for (int i = 0; i < 3; ++i) {
    AcGeCurve2d* copy = curves[i]->copy();
    EXPECT_EQ(copy->type(), kinds[i]);
    EXPECT_TRUE(copy->isKindOf(AcGe::kCurve2d));
    EXPECT_EQ(copy->isKindOf(AcGe::kLinearEnt2d), kinds[i] != AcGe::kCircArc2d);
    AcGeInterval range;
    copy->getInterval(range);
    EXPECT_EQ(range.isBounded(), kinds[i] != AcGe::kLine2d);
    delete copy;
    delete curves[i];
  }
}

}  // namespace
