/*
 * Checks the 2D and 3D transforms: rotation, mirroring, scaling, translation, products, inverses
 * and changes of coordinate system. Most tests build a matrix, apply it to a point or vector and
 * compare the result with a value worked out by hand. The determinant serves as a second check:
 * its sign reveals a mirroring and its size the scaling. Matrices act on column vectors, so in a
 * product the factor on the right takes effect first.
 */
#include <cmath>

#include "ge/ge_test_util.h"

namespace {
constexpr double kPi = AcGe::kPi;

TEST(AcGeMatrix3d, RotationsAboutAnAxisThroughACentre) {
  struct Case {
    double angle;
    AcGeVector3d axis;
    AcGePoint3d center, in, out;
  };
  // A positive angle turns counterclockwise seen from the tip of the axis. With centre (1, 1, 0),
  // the point (2, 1, 5) has offset (1, 0, 5), which turns into (0, 1, 5) and gives (1, 2, 5). A
  // third of a turn about (1, 1, 1) sends x to y. A zero axis has no direction, and the point
  // stays where it is.
  const Case cases[] = {
      {kPi / 2, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      {kPi / 2, {0, 0, 1}, {1, 1, 0}, {2, 1, 5}, {1, 2, 5}},
      {-kPi / 2, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}},
      {kPi, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {0, -1, -1}},
      {2 * kPi / 3, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      {0.3, {0, 0, 0}, {0, 0, 0}, {4, 5, 6}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    const AcGeMatrix3d m = AcGeMatrix3d::rotation(c.angle, c.axis, c.center);
    EXPECT_TRUE(Near(m * c.in, c.out)) << c.angle << " about " << c.axis;
    EXPECT_TRUE(Near(AcGePoint3d(c.in).rotateBy(c.angle, c.axis, c.center), c.out));
    // Determinant 1 together with uniform orthogonal axes rules out any stretch or reflection.
    EXPECT_NEAR(m.det(), 1.0, 1e-12);
    EXPECT_TRUE(m.isUniScaledOrtho());
  }
}

TEST(AcGeMatrix3d, MirroringsInPlaneLineAndPoint) {
  const AcGePlane wall(AcGePoint3d(5, 0, 0), AcGeVector3d(1, 0, 0));
  const AcGeLine3d axis(AcGePoint3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  struct Case {
    const char* name;
    AcGeMatrix3d m;
    AcGePoint3d in, out;
    double det;
  };
  // Mirroring in the plane x = 5 sends 7 to 2 * 5 - 7 = 3. Mirroring in a line is a half turn
  // about it: two axes flip, so the determinant stays +1. Mirroring in a point flips three axes
  // and gives -1.
  const Case cases[] = {
      {"plane x = 5", AcGeMatrix3d::mirroring(wall), {7, 2, 3}, {3, 2, 3}, -1},
      {"XY plane", AcGeMatrix3d::mirroring(AcGePlane::kXYPlane), {1, 2, 3}, {1, 2, -3}, -1},
      {"line y = 1 along x", AcGeMatrix3d::mirroring(axis), {4, 3, 2}, {4, -1, -2}, 1},
      {"point", AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1)), {2, 3, 4}, {0, -1, -2}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(c.m * c.in, c.out)) << c.name;
    // A mirroring is its own inverse, so applying it twice must return the start point.
    EXPECT_TRUE(Near(c.m * (c.m * c.in), c.in)) << c.name << " applied twice";
    EXPECT_NEAR(c.m.det(), c.det, 1e-12) << c.name;
    // The answer follows the sign of the determinant, so mirroring in a line does not count as a
    // mirroring here.
    EXPECT_EQ(c.m.isMirroring(), c.det < 0) << c.name;
  }
  AcGePoint3d p(7, 2, 3);
  EXPECT_TRUE(Near(p.mirror(wall), AcGePoint3d(3, 2, 3)));
  const AcGeMatrix2d m2 = AcGeMatrix2d::mirroring(AcGeLine2d(AcGePoint2d(0, 0), AcGePoint2d(1, 1)));
  // Mirroring in the line y = x swaps the two coordinates.
  EXPECT_TRUE(Near(m2 * AcGePoint2d(3, 1), AcGePoint2d(1, 3)));
}

TEST(AcGeMatrix3d, ProductsInverseAndOrder) {
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0));
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
  const AcGePoint3d p(1, 0, 0);
  // A product applies its right factor first.
  EXPECT_TRUE(Near((move * turn) * p, AcGePoint3d(10, 1, 0)));
  // Here the move comes first: (1, 0, 0) goes to (11, 0, 0), and the turn takes that to (0, 11,
  // 0).
  EXPECT_TRUE(Near((turn * move) * p, AcGePoint3d(0, 11, 0)));
  AcGeMatrix3d post = move;
  // postMultBy puts its argument on the right, so the argument acts first; preMultBy puts it on
  // the left, so it acts last.
  post.postMultBy(turn);
  EXPECT_TRUE(post.isEqualTo(move * turn));
  AcGeMatrix3d pre = move;
  pre.preMultBy(turn);
  EXPECT_TRUE(pre.isEqualTo(turn * move));
  AcGeMatrix3d prod;
  prod.setToProduct(turn, move);
  EXPECT_TRUE(prod.isEqualTo(pre));

  const AcGeMatrix3d all = move * turn * AcGeMatrix3d::scaling(2.5, AcGePoint3d(1, 2, 3)) *
                           AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d(0, 1, 1)));
  const AcGeMatrix3d inv = all.inverse();
  EXPECT_TRUE((all * inv).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(Near(inv * (all * AcGePoint3d(3, -4, 5)), AcGePoint3d(3, -4, 5)));
  // The scaling contributes 2.5 cubed and the mirroring a factor of -1; the move and the turn
  // contribute 1. The scale read below stays positive despite the mirroring.
  EXPECT_NEAR(all.det(), -2.5 * 2.5 * 2.5, 1e-9);
  EXPECT_NEAR(all.scale(), 2.5, 1e-12);
  EXPECT_TRUE(Near(move.translation(), AcGeVector3d(10, 0, 0)));
  // The translation sits in the last column, index 3 counted from zero.
  EXPECT_DOUBLE_EQ(move(0, 3), 10.0);

  AcGeMatrix3d flat = AcGeMatrix3d::kIdentity;
  flat.entry[2][2] = 0.0;
  AcGeMatrix3d out;
  EXPECT_TRUE(flat.isSingular());
  // The form with an output argument reports failure. The one that returns a matrix hides it
  // behind the identity, so a caller who needs to know must use this form or ask isSingular.
  EXPECT_FALSE(flat.inverse(out));
  EXPECT_TRUE(flat.inverse().isEqualTo(AcGeMatrix3d::kIdentity)) << "a singular matrix inverts to the identity";
  // The determinant here is just 1e-9, yet the matrix can be inverted.
  EXPECT_FALSE(AcGeMatrix3d::scaling(1e-3).isSingular()) << "singularity does not depend on the scale";
}

TEST(AcGeMatrix3d, AlignCoordSysMapsOneFrameOntoAnother) {
  const AcGePoint3d fromO(1, 2, 0), toO(100, 50, 0);
  const AcGeVector3d fx(1, 0, 0), fy(0, 1, 0), fz(0, 0, 1);
  const AcGeVector3d tx(0, 1, 0), ty(-1, 0, 0), tz(0, 0, 1);
  const AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(fromO, fx, fy, fz, toO, tx, ty, tz);
  EXPECT_TRUE(Near(m * fromO, toO));
  // Three units along the source x axis become three units along the target x axis, which is world
  // y: (4, 2, 0) goes to (100, 53, 0).
  EXPECT_TRUE(Near(m * (fromO + fx * 3), toO + tx * 3));
  // Vectors turn with the frame but do not pick up the move between the origins.
  EXPECT_TRUE(Near(m * fy, ty));
  EXPECT_TRUE(Near(m * AcGeVector3d(0, 0, 2), AcGeVector3d(0, 0, 2)));
  // A frame with a mirrored axis gives a mirroring.
  const AcGeMatrix3d flip = AcGeMatrix3d::alignCoordSys(fromO, fx, fy, fz, fromO, fx, -fy, fz);
  EXPECT_TRUE(flip.isMirroring());
  // The flip is about the frame's origin at y = 2, so y = 5 becomes 2 - 3 = -1.
  EXPECT_TRUE(Near(flip * AcGePoint3d(1, 5, 0), AcGePoint3d(1, -1, 0)));
  // A degenerate source frame gives the identity rather than garbage.
  const AcGeMatrix3d bad = AcGeMatrix3d::alignCoordSys(fromO, fx, fx, fz, toO, tx, ty, tz);
  // The source frame used fx for two axes, so it spans no volume and cannot be inverted.
  EXPECT_TRUE(bad.isEqualTo(AcGeMatrix3d::kIdentity));

  AcGePoint3d o;
  AcGeVector3d x, y, z;
  AcGeMatrix3d().setCoordSystem(toO, tx, ty, tz).getCoordSystem(o, x, y, z);
  EXPECT_TRUE(Near(o, toO));
  EXPECT_TRUE(Near(y, ty));

  const AcGePlane tilted(AcGePoint3d(5, 5, 5), AcGeVector3d(0, 1, 1));
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(tilted);
  // The pair (3, 4) is measured along the plane's own axes from its origin, so converting the
  // point to plane coordinates must give it back with z = 0.
  const AcGePoint3d onPlane(tilted, AcGePoint2d(3, 4));
  EXPECT_TRUE(Near(toPlane * onPlane, AcGePoint3d(3, 4, 0)));
  EXPECT_TRUE(Near(AcGeMatrix3d::planeToWorld(tilted) * AcGePoint3d(3, 4, 0), onPlane));
}

TEST(AcGeMatrix3d, VectorsIgnoreTranslationAndEntitiesFollow) {
  // Scaling acts first: the segment's end (1, 0, 0) becomes (2, 0, 0) and then (7, 5, 5). The
  // vector is scaled to (2, 0, 0) and not moved.
  const AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(5, 5, 5)) * AcGeMatrix3d::scaling(2.0);
  EXPECT_TRUE(Near(AcGeVector3d(1, 0, 0).transformBy(m), AcGeVector3d(2, 0, 0)));
  AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  seg.transformBy(m);
  EXPECT_TRUE(Near(seg.startPoint(), AcGePoint3d(5, 5, 5)));
  EXPECT_TRUE(Near(seg.endPoint(), AcGePoint3d(7, 5, 5)));
  AcGeScale3d s;
  s.extractScale(AcGeScale3d(2, 3, 4).getMatrix());
  EXPECT_TRUE(s.isEqualTo(AcGeScale3d(2, 3, 4)));
  EXPECT_FALSE(s.isProportional());
  // Scales multiply per axis, for example 2 * 1/2, so the product with the inverse is 1 on the
  // three axes.
  EXPECT_TRUE((s * s.inverse()).isEqualTo(AcGeScale3d::kIdentity));
}

TEST(AcGeMatrix2d, RotationScalingAndAlign) {
  const AcGeMatrix2d r = AcGeMatrix2d::rotation(kPi / 2, AcGePoint2d(1, 0));
  EXPECT_TRUE(Near(r * AcGePoint2d(2, 0), AcGePoint2d(1, 1)));
  EXPECT_TRUE(Near(r * AcGeVector2d(1, 0), AcGeVector2d(0, 1)));
  EXPECT_TRUE((r * r.inverse()).isEqualTo(AcGeMatrix2d::kIdentity));
  EXPECT_NEAR(AcGeMatrix2d::scaling(3.0).det(), 9.0, 1e-12);
  // The target axes have length 2 and that length is kept: (1, 0) goes to (5, 5) + (0, 2) = (5,
  // 7), and the scale is 2.
  const AcGeMatrix2d a = AcGeMatrix2d::alignCoordSys(AcGePoint2d(0, 0), AcGeVector2d(1, 0), AcGeVector2d(0, 1),
                                                     AcGePoint2d(5, 5), AcGeVector2d(0, 2), AcGeVector2d(-2, 0));
  EXPECT_TRUE(Near(a * AcGePoint2d(1, 0), AcGePoint2d(5, 7)));
  EXPECT_TRUE(a.isUniScaledOrtho());
  EXPECT_NEAR(a.scale(), 2.0, 1e-12);
}

}  // namespace
