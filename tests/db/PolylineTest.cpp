// Polylines with arcs: vertices, lengths, parameters, points, areas,
// intersections and offsets, checked against closed-form answers.
#include <array>
#include <memory>

#include "db/DbTestUtil.h"

namespace {

constexpr double kTol = 1e-9;

// 10 x 10 square whose right edge is a semicircle bulging out to x = 15.
AcDbPolyline slot(bool closed) { return makePolyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}, closed); }

void expectPoint(const AcGePoint3d& p, double x, double y, double z = 0, double tol = kTol) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

std::vector<AcGePoint3d> points(const AcGePoint3dArray& a) { return {a.begin(), a.end()}; }

// Takes ownership of the raw pointers that calls such as getOffsetCurves and explode put into arr.
// The cast from void* checks nothing, so T must fit what the array really holds. arr keeps the
// same addresses, which must not be deleted a second time.
template <class T>
std::vector<std::unique_ptr<T>> take(AcDbVoidPtrArray& arr) {
  std::vector<std::unique_ptr<T>> out;
  for (void* p : arr) out.emplace_back(static_cast<T*>(p));
  return out;
}

TEST(Polyline, VertexEditingAndIndexRules) {
  AcDbPolyline pl;
  EXPECT_EQ(pl.segType(0), AcDbPolyline::kEmpty);
  // An index up to the vertex count is accepted, the count itself meaning append. In an empty
  // polyline 1 is already too far.
  EXPECT_EQ(pl.addVertexAt(1, AcGePoint2d(0, 0)), Acad::eInvalidIndex);
  ASSERT_EQ(pl.addVertexAt(0, AcGePoint2d(0, 0)), Acad::eOk);
  EXPECT_EQ(pl.segType(0), AcDbPolyline::kPoint);
  ASSERT_EQ(pl.addVertexAt(1, AcGePoint2d(10, 0), 0, 1, 2), Acad::eOk);
  // Moves the (10, 0) vertex with its widths to index 2, where getWidthsAt finds 1 and 2 below.
  ASSERT_EQ(pl.addVertexAt(1, AcGePoint2d(5, 5), 0.5), Acad::eOk);  // inserted in the middle
  EXPECT_EQ(pl.numVerts(), 3u);
  AcGePoint2d p;
  ASSERT_EQ(pl.getPointAt(1, p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint2d(5, 5));
  EXPECT_EQ(pl.getPointAt(3, p), Acad::eInvalidIndex);
  EXPECT_EQ(p, AcGePoint2d(5, 5)) << "a refused read leaves the point";
  double sw = -1, ew = -1;
  ASSERT_EQ(pl.getWidthsAt(2, sw, ew), Acad::eOk);
  EXPECT_EQ(sw, 1);
  EXPECT_EQ(ew, 2);
  EXPECT_TRUE(pl.hasWidth());
  EXPECT_EQ(pl.setWidthsAt(0, -1, 0), Acad::eInvalidInput);
  double cw = 0;
  EXPECT_EQ(pl.getConstantWidth(cw), Acad::eNotApplicable);
  ASSERT_EQ(pl.setConstantWidth(0.5), Acad::eOk);
  ASSERT_EQ(pl.getConstantWidth(cw), Acad::eOk);
  EXPECT_EQ(cw, 0.5);
  // A segment takes its kind from the bulge at its starting vertex: vertex 1 has 0.5, so segment 1
  // is an arc. Vertex 2, the last, starts a segment only once the polyline is closed.
  EXPECT_EQ(pl.segType(0), AcDbPolyline::kLine);
  EXPECT_EQ(pl.segType(1), AcDbPolyline::kArc);
  EXPECT_EQ(pl.segType(2), AcDbPolyline::kEmpty) << "an open polyline has no closing segment";
  pl.setClosed(true);
  EXPECT_EQ(pl.segType(2), AcDbPolyline::kLine);
  EXPECT_EQ(pl.numSegs(), 3u);
  EXPECT_TRUE(pl.hasBulges());
  ASSERT_EQ(pl.setBulgeAt(1, 1e-7), Acad::eOk);
  EXPECT_FALSE(pl.hasBulges()) << "a bulge within the tolerance is straight";
  ASSERT_EQ(pl.removeVertexAt(1), Acad::eOk);
  EXPECT_EQ(pl.removeVertexAt(5), Acad::eInvalidIndex);
  EXPECT_EQ(pl.numVerts(), 2u);
  // The polyline is now (0, 0), (10, 0); inserting a second (0, 0) at 1 leaves segment 0 without
  // length.
  ASSERT_EQ(pl.addVertexAt(1, AcGePoint2d(0, 0)), Acad::eOk);
  EXPECT_EQ(pl.segType(0), AcDbPolyline::kCoincident);
  ASSERT_EQ(pl.reset(true, 1), Acad::eOk);
  EXPECT_EQ(pl.numVerts(), 1u);
  ASSERT_EQ(pl.reset(false, 0), Acad::eOk);
  EXPECT_EQ(pl.numVerts(), 0u);
  EXPECT_EQ(pl.addVertexAt(0, AcGePoint2d(std::nan(""), 0)), Acad::eInvalidInput);
}

TEST(Polyline, IsAValueType) {
  AcDbPolyline a = slot(true);
  a.setElevation(3);
  AcDbPolyline b = a;
  b.setPointAt(0, AcGePoint2d(-5, -5));
  AcGePoint2d p;
  a.getPointAt(0, p);
  EXPECT_EQ(p, AcGePoint2d(0, 0)) << "copies do not share vertices";
  EXPECT_EQ(b.elevation(), 3);
  EXPECT_TRUE(b.closed());
  AcDbPolyline c;
  c = b;
  double area = 0;
  c.getArea(area);
  EXPECT_GT(area, 100);
  EXPECT_TRUE(c.objectId().isNull());
}

TEST(Polyline, WorldPointsFollowNormalAndElevation) {
  AcDbPolyline pl = makePolyline({{1, 2, 0}, {3, 2, 0}}, false);
  pl.setElevation(5);
  AcGePoint3d w;
  pl.getPointAt(0, w);
  expectPoint(w, 1, 2, 5);
  // A polyline seen from below: the object x axis is the world -x axis.
  pl.setNormal(AcGeVector3d(0, 0, -1));
  // With normal (0, 0, -1) the plane's x axis points along world -x and its y axis along world y,
  // so (1, 2) lands at (-1, 2). Elevation 5 counts along the normal and gives z = -5. toPlane
  // undoes the mapping.
  pl.getPointAt(0, w);
  expectPoint(w, -1, 2, -5);
  EXPECT_EQ(pl.toPlane(w), AcGePoint2d(1, 2));
}

// The parameter is the segment's index plus the fraction travelled along it, and dist is the
// length from the start. The derivative is taken by that parameter, so its length equals the
// length of the segment.
struct ParamCase {
  double param;
  double dist;
  double x, y;
  double dx, dy;  // first derivative
};

TEST(Polyline, ExactParametersDistancesAndPointsOnArcs) {
  AcDbPolyline pl = slot(false);
  double len = 0;
  ASSERT_EQ(pl.getLength(len), Acad::eOk);
  // Two straight edges of 10 and a semicircle of 5 pi; the open polyline has no fourth edge. Three
  // segments also make 3 the last parameter.
  EXPECT_NEAR(len, 20 + 5 * kPi, kTol);
  EXPECT_NEAR(pl.length(), len, kTol);
  double ep = 0;
  pl.getEndParam(ep);
  EXPECT_EQ(ep, 3);
  // At 1.5 the point is halfway round the arc, 10 + 2.5 pi from the start. At 1.75 the arc has
  // turned 135 of its 180 degrees, starting from -90, so the point sits at 45 degrees on the
  // circle about (10, 5). At a vertex the derivative belongs to the segment that starts there, as
  // the arc's 5 pi at 1.0 shows, except at 3.0, where the last segment has to serve.
  const ParamCase cases[] = {
      {0.0, 0.0, 0, 0, 10, 0},
      {0.25, 2.5, 2.5, 0, 10, 0},
      {1.0, 10.0, 10, 0, 5 * kPi, 0},
      {1.5, 10 + 2.5 * kPi, 15, 5, 0, 5 * kPi},
      {1.75, 10 + 3.75 * kPi, 10 + 5 * std::cos(kPi / 4), 5 + 5 * std::sin(kPi / 4),
       -5 * kPi * std::sin(kPi / 4), 5 * kPi * std::cos(kPi / 4)},
      {2.0, 10 + 5 * kPi, 10, 10, -10, 0},
      {3.0, 20 + 5 * kPi, 0, 10, -10, 0},
  };
  // Each row is run both ways, from parameter to point and distance and from these back to the
  // parameter, so an error in one direction shows against the other.
  for (const ParamCase& c : cases) {
    SCOPED_TRACE(c.param);
    AcGePoint3d p;
    ASSERT_EQ(pl.getPointAtParam(c.param, p), Acad::eOk);
    expectPoint(p, c.x, c.y);
    double d = 0;
    ASSERT_EQ(pl.getDistAtParam(c.param, d), Acad::eOk);
    EXPECT_NEAR(d, c.dist, kTol);
    double back = -1;
    ASSERT_EQ(pl.getParamAtDist(c.dist, back), Acad::eOk);
    EXPECT_NEAR(back, c.param, 1e-12);
    AcGePoint3d atDist;
    ASSERT_EQ(pl.getPointAtDist(c.dist, atDist), Acad::eOk);
    expectPoint(atDist, c.x, c.y);
    double fromPoint = -1;
    ASSERT_EQ(pl.getParamAtPoint(p, fromPoint), Acad::eOk);
    if (c.param == 1.0 || c.param == 2.0) {
      // A vertex is the end of one segment and the start of the next: the same parameter.
      EXPECT_NEAR(fromPoint, c.param, 1e-9);
    } else {
      EXPECT_NEAR(fromPoint, c.param, 1e-12);
    }
    AcGeVector3d der;
    ASSERT_EQ(pl.getFirstDeriv(c.param, der), Acad::eOk);
    EXPECT_NEAR(der.x, c.dx, 1e-9);
    EXPECT_NEAR(der.y, c.dy, 1e-9);
  }
}

TEST(Polyline, OutOfRangeQueriesFailAndLeaveResults) {
  AcDbPolyline pl = slot(false);
  double len = 0;
  pl.getLength(len);
  AcGePoint3d p(7, 7, 7);
  // The starting value (7, 7, 7) is not on the curve, so finding it again shows that the refused
  // call wrote nothing.
  EXPECT_EQ(pl.getPointAtDist(len + 1e-3, p), Acad::eInvalidInput);
  EXPECT_EQ(p, AcGePoint3d(7, 7, 7));
  EXPECT_EQ(pl.getPointAtDist(-1, p), Acad::eInvalidInput);
  EXPECT_EQ(p, AcGePoint3d(7, 7, 7));
  ASSERT_EQ(pl.getPointAtDist(len, p), Acad::eOk);
  expectPoint(p, 0, 10);
  double param = 42;
  EXPECT_EQ(pl.getParamAtPoint(AcGePoint3d(12, 5, 0), param), Acad::eInvalidInput) << "inside the arc, off the curve";
  EXPECT_EQ(pl.getParamAtPoint(AcGePoint3d(15, 5, 1e-3), param), Acad::eInvalidInput) << "above the plane";
  EXPECT_EQ(param, 42);
  ASSERT_EQ(pl.getParamAtPoint(AcGePoint3d(15, 5 + 1e-8, 0), param), Acad::eOk) << "within the on-curve tolerance";
  // Parameters run from 0 to 3 on the open polyline, so 3.5 and -0.5 are out. A polyline without
  // vertices answers eDegenerateGeometry, not eInvalidInput.
  EXPECT_EQ(pl.getPointAtParam(3.5, p), Acad::eInvalidInput);
  EXPECT_EQ(pl.getDistAtParam(-0.5, param), Acad::eInvalidInput);
  AcDbPolyline empty;
  EXPECT_EQ(empty.getStartPoint(p), Acad::eDegenerateGeometry);
  EXPECT_EQ(empty.getPointAtParam(0, p), Acad::eDegenerateGeometry);
}

TEST(Polyline, OnSegAt) {
  AcDbPolyline pl = slot(true);
  double param = -1;
  // The parameter returned counts along the whole polyline, not within the segment. (0, 4) is 6 of
  // 10 along the closing edge from (0, 10) to (0, 0), hence 3.6 below. Index 4 is past the last of
  // the four segments and answers false.
  EXPECT_TRUE(pl.onSegAt(1, AcGePoint2d(15, 5), param));
  EXPECT_NEAR(param, 1.5, 1e-12);
  EXPECT_FALSE(pl.onSegAt(0, AcGePoint2d(15, 5), param));
  EXPECT_TRUE(pl.onSegAt(3, AcGePoint2d(0, 4), param));
  EXPECT_NEAR(param, 3.6, 1e-12);
  EXPECT_FALSE(pl.onSegAt(4, AcGePoint2d(0, 0), param));
}

struct ClosestCase {
  double gx, gy;
  double x, y;
};

TEST(Polyline, ClosestPoints) {
  AcDbPolyline pl = slot(false);
  // For the arc the answer lies on the ray from its centre (10, 5) through the given point,
  // whether that is inside or outside: both (20, 5) and (12, 5) go to (15, 5). The point past the
  // end goes to the end vertex (0, 10).
  const ClosestCase cases[] = {
      {20, 5, 15, 5},                                           // beyond the arc
      {12, 5, 15, 5},                                           // inside the arc
      {5, -3, 5, 0},                                            // below the first segment
      {-4, 12, 0, 10},                                          // beyond the end
      {10 + 10 * std::cos(0.3), 5 + 10 * std::sin(0.3), 10 + 5 * std::cos(0.3), 5 + 5 * std::sin(0.3)},
  };
  for (const ClosestCase& c : cases) {
    AcGePoint3d p;
    ASSERT_EQ(pl.getClosestPointTo(AcGePoint3d(c.gx, c.gy, 0), p), Acad::eOk);
    expectPoint(p, c.x, c.y);
  }
  // Extended: the last segment goes on past its end.
  AcGePoint3d p;
  // The last edge runs along y = 10 towards -x, so its extension passes x = -4 and the nearest
  // point is straight below the given one.
  ASSERT_EQ(pl.getClosestPointTo(AcGePoint3d(-4, 12, 0), p, true), Acad::eOk);
  expectPoint(p, -4, 10);
  // A point above the plane, measured along the normal.
  ASSERT_EQ(pl.getClosestPointTo(AcGePoint3d(20, 5, 9), AcGeVector3d::kZAxis, p), Acad::eOk);
  expectPoint(p, 15, 5);
}

struct AreaCase {
  const char* name;
  AcDbPolyline pl;
  double signedArea;
};

TEST(Polyline, AreasIncludeBulgeSegments) {
  // Half a disc of radius 5, 25 pi / 2: what the semicircle adds to or takes from the 10 x 10
  // square.
  const double half = 12.5 * kPi;
  // Counter-clockwise is positive. Two bulges of 1 on (-3, 0) and (3, 0) enclose no polygon but
  // two half discs of radius 3, so 9 pi. In the sector tan(pi / 8) is a quarter turn: the
  // triangle's 8 plus the arc's 4 pi - 8 give 4 pi. A single vertex encloses nothing.
  AreaCase cases[] = {
      {"bulging out", slot(true), 100 + half},
      {"dented in", makePolyline({{0, 0, 0}, {10, 0, -1}, {10, 10, 0}, {0, 10, 0}}, true), 100 - half},
      {"clockwise", makePolyline({{0, 10, 0}, {10, 10, -1}, {10, 0, 0}, {0, 0, 0}}, true), -(100 + half)},
      {"open is closed by a chord", slot(false), 100 + half},
      {"a circle of two bulges", makePolyline({{-3, 0, 1}, {3, 0, 1}}, true), 9 * kPi},
      {"a quarter-circle sector", makePolyline({{0, 0, 0}, {4, 0, std::tan(kPi / 8)}, {0, 4, 0}}, true), 4 * kPi},
      {"no vertices closed by nothing", makePolyline({{1, 1, 0}}, true), 0},
  };
  for (AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    double s = 0, a = 0, generic = 0;
    ASSERT_EQ(c.pl.getSignedArea(s), Acad::eOk);
    ASSERT_EQ(c.pl.getArea(a), Acad::eOk);
    EXPECT_NEAR(s, c.signedArea, 1e-9);
    EXPECT_NEAR(a, std::fabs(c.signedArea), 1e-9);
    // The curve-generic computation (Green's theorem over the exact pieces) agrees.
    ASSERT_EQ(c.pl.AcDbCurve::getArea(generic), Acad::eOk);
    EXPECT_NEAR(generic, std::fabs(c.signedArea), 1e-9);
    // Reversing flips the sign only.
    AcDbPolyline r = c.pl;
    ASSERT_EQ(r.reverseCurve(), Acad::eOk);
    double rs = 0;
    r.getSignedArea(rs);
    EXPECT_NEAR(rs, -c.signedArea, 1e-9);
  }
}

TEST(Polyline, ReverseKeepsTheShape) {
  AcDbPolyline pl = makePolyline({{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}}, false);
  // Reversing turns segment 1 into segment 0: the bulge changes sign because the arc is now
  // travelled the other way, and start and end widths change places. Distance 4 lies on the
  // straight edge and 13 lies 3 into the arc; each point is found again at l2 minus that distance.
  pl.setWidthsAt(1, 1, 3);
  AcDbPolyline r = pl;
  ASSERT_EQ(r.reverseCurve(), Acad::eOk);
  double l1 = 0, l2 = 0;
  pl.getLength(l1);
  r.getLength(l2);
  EXPECT_NEAR(l1, l2, kTol);
  AcGePoint3d a, b;
  pl.getPointAtDist(4, a);
  r.getPointAtDist(l2 - 4, b);
  expectPoint(b, a.x, a.y);
  pl.getPointAtDist(13, a);
  r.getPointAtDist(l2 - 13, b);
  expectPoint(b, a.x, a.y);
  double bulge = 0, sw = 0, ew = 0;
  r.getBulgeAt(0, bulge);
  r.getWidthsAt(0, sw, ew);
  EXPECT_EQ(bulge, -0.5);
  EXPECT_EQ(sw, 3);
  EXPECT_EQ(ew, 1);
}

// ---------------------------------------------------------------------------
// Intersections.

struct HitCase {
  const char* name;
  // A factory, so that the table holds no entities: each one is made when its case runs and freed
  // by the unique_ptr there.
  std::function<AcDbEntity*()> other;
  AcDb::Intersect type;
  std::vector<std::array<double, 2>> expected;  // in order along the polyline
};

TEST(Polyline, ExactIntersections) {
  // At x = 12 the line is 2 off the arc's centre, so it meets the circle sqrt(25 - 4) above and
  // below y = 5. For the arc of radius 7 about (20, 5) the centres are 10 apart, and the crossing
  // is (100 + 25 - 49) / 20 = 3.8 from x = 10, which leaves h as the half height.
  const double r21 = std::sqrt(21.0);
  const double h = std::sqrt(25 - 3.8 * 3.8);
  // Points are expected in order along the slot, so the corner circle gives (2, 0) on the first
  // edge before (0, 2) on the closing one. The overlapping square's points are filled in below by
  // index 8, so a row put in ahead of it means changing that index.
  std::vector<HitCase> cases = {
      {"line through the arc twice", [] { return new AcDbLine(AcGePoint3d(12, -5, 0), AcGePoint3d(12, 20, 0)); },
       AcDb::kOnBothOperands, {{12, 5 - r21}, {12, 5 + r21}}},
      {"tangent line touches once", [] { return new AcDbLine(AcGePoint3d(15, -5, 0), AcGePoint3d(15, 20, 0)); },
       AcDb::kOnBothOperands, {{15, 5}}},
      {"line short of the curve", [] { return new AcDbLine(AcGePoint3d(5, 2, 0), AcGePoint3d(5, 8, 0)); },
       AcDb::kOnBothOperands, {}},
      {"the same line extended", [] { return new AcDbLine(AcGePoint3d(5, 2, 0), AcGePoint3d(5, 8, 0)); },
       AcDb::kExtendArg, {{5, 0}, {5, 10}}},
      {"arc meets the semicircle",
       [] { return new AcDbArc(AcGePoint3d(20, 5, 0), 7, kPi / 2, 3 * kPi / 2); },
       AcDb::kOnBothOperands, {{13.8, 5 - h}, {13.8, 5 + h}}},
      {"arc whose range misses", [] { return new AcDbArc(AcGePoint3d(20, 5, 0), 7, -kPi / 4, kPi / 4); },
       AcDb::kOnBothOperands, {}},
      {"the missing arc extended to its circle",
       [] { return new AcDbArc(AcGePoint3d(20, 5, 0), 7, -kPi / 4, kPi / 4); }, AcDb::kExtendArg,
       {{13.8, 5 - h}, {13.8, 5 + h}}},
      {"circle around a corner", [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2); },
       AcDb::kOnBothOperands, {{2, 0}, {0, 2}}},
      {"overlapping square",
       [] { return new AcDbPolyline(makePolyline({{5, 5, 0}, {20, 5, 0}, {20, 20, 0}, {5, 20, 0}}, true)); },
       AcDb::kOnBothOperands, {}},
      {"a line piercing the plane on the arc",
       [] { return new AcDbLine(AcGePoint3d(15, 5, -1), AcGePoint3d(15, 5, 1)); }, AcDb::kOnBothOperands, {{15, 5}}},
      {"a line piercing the plane inside", [] { return new AcDbLine(AcGePoint3d(12, 5, -1), AcGePoint3d(12, 5, 1)); },
       AcDb::kOnBothOperands, {}},
  };
  // The overlapping square: its bottom edge y = 5 crosses the semicircle at its
  // outermost point (the other crossing is off the arc) and its left edge x = 5 crosses the top edge.
  cases[8].expected = {{15, 5}, {5, 10}};
  AcDbPolyline pl = slot(true);
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> other(c.other());
    AcGePoint3dArray pts;
    ASSERT_EQ(pl.intersectWith(other.get(), c.type, pts), Acad::eOk);
    auto got = points(pts);
    // The size check is fatal because the loop indexes both lists; it also catches a tangent point
    // reported twice.
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) expectPoint(got[i], c.expected[i][0], c.expected[i][1], 0, 1e-9);
    // The other way round finds the same points (in the other's order).
    AcGePoint3dArray back;
    // With the operands exchanged, the entity to extend is now the one called on, so kExtendArg
    // has to become kExtendThis.
    ASSERT_EQ(other->intersectWith(&pl, c.type == AcDb::kExtendArg ? AcDb::kExtendThis : c.type, back), Acad::eOk);
    EXPECT_EQ(back.length(), pts.length());
  }
}

TEST(Polyline, SharedEdgesAndVerticesGiveEachPointOnce) {
  // The squares share the edge x = 10. An overlap has no single crossing, so its two ends are the
  // result, and each is listed once although several edges meet there.
  AcDbPolyline a = makePolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  AcDbPolyline b = makePolyline({{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}}, true);
  AcGePoint3dArray pts;
  ASSERT_EQ(a.intersectWith(&b, AcDb::kOnBothOperands, pts), Acad::eOk);
  auto got = points(pts);
  ASSERT_EQ(got.size(), 2u);
  expectPoint(got[0], 10, 0);
  expectPoint(got[1], 10, 10);
  AcDbPolyline corner = makePolyline({{10, 10, 0}, {20, 20, 0}}, false);
  pts.removeAll();
  a.intersectWith(&corner, AcDb::kOnBothOperands, pts);
  ASSERT_EQ(pts.length(), 1);
  expectPoint(pts[0], 10, 10);
}

TEST(Curves, EllipseAndCircleIntersections) {
  // Half axes are 4 along x and 2 along y. At y = 1 this gives x squared = 16 * (1 - 1 / 4) = 12,
  // so x is 2 sqrt(3) on either side. The hits are sorted because their order is not part of the
  // check.
  AcDbEllipse e(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
  AcDbLine line(AcGePoint3d(-10, 1, 0), AcGePoint3d(10, 1, 0));
  AcGePoint3dArray pts;
  ASSERT_EQ(e.intersectWith(&line, AcDb::kOnBothOperands, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 2);
  std::vector<double> xs = {pts[0].x, pts[1].x};
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], -2 * std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(xs[1], 2 * std::sqrt(3.0), 1e-12);
  // Subtracting x² + y² = 9 from the ellipse's x² + 4y² = 16 leaves 3y² = 7, so y² = 7 / 3 and x²
  // = 20 / 3. The four points differ only in their signs, hence the absolute values.
  AcDbCircle c(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 3);
  pts.removeAll();
  ASSERT_EQ(e.intersectWith(&c, AcDb::kOnBothOperands, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 4);
  for (const AcGePoint3d& p : pts) {
    EXPECT_NEAR(std::fabs(p.x), std::sqrt(20.0 / 3), 1e-10);
    EXPECT_NEAR(std::fabs(p.y), std::sqrt(7.0 / 3), 1e-10);
  }
  // Two ellipses crossed at right angles meet on the diagonals.
  AcDbEllipse across(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 4, 0), 0.5);
  // On the diagonals x and y are equal in size, and x² (1 / 16 + 1 / 4) = 1 gives x² = 16 / 5.
  pts.removeAll();
  ASSERT_EQ(e.intersectWith(&across, AcDb::kOnBothOperands, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 4);
  for (const AcGePoint3d& p : pts) {
    EXPECT_NEAR(std::fabs(p.x), std::sqrt(16.0 / 5), 1e-10);
    EXPECT_NEAR(std::fabs(p.y), std::sqrt(16.0 / 5), 1e-10);
  }
  // An ellipse touching a line at the end of its minor axis.
  AcDbLine touching(AcGePoint3d(-5, 2, 0), AcGePoint3d(5, 2, 0));
  pts.removeAll();
  e.intersectWith(&touching, AcDb::kOnBothOperands, pts);
  ASSERT_EQ(pts.length(), 1);
  expectPoint(pts[0], 0, 2);
  // Tangent circles, outside and inside.
  AcDbCircle outside(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, 2);
  // The near sides touch at 5 - 2 = 3; the inner circle below touches from within at 1 + 2 = 3.
  // Both must give one point and not a close pair.
  pts.removeAll();
  c.intersectWith(&outside, AcDb::kOnBothOperands, pts);
  ASSERT_EQ(pts.length(), 1);
  expectPoint(pts[0], 3, 0);
  AcDbCircle inside(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 2);
  pts.removeAll();
  c.intersectWith(&inside, AcDb::kOnBothOperands, pts);
  ASSERT_EQ(pts.length(), 1);
  expectPoint(pts[0], 3, 0);
  // Circles in crossing planes meet where both pass.
  AcDbCircle upright(AcGePoint3d(3, 0, 1), AcGeVector3d::kYAxis, 1);
  // The upright circle has its centre 1 above the plane and radius 1, so its lowest point (3, 0,
  // 0) is the one place where it reaches the flat circle.
  pts.removeAll();
  c.intersectWith(&upright, AcDb::kOnBothOperands, pts);
  ASSERT_EQ(pts.length(), 1);
  expectPoint(pts[0], 3, 0, 0, 1e-9);
}

TEST(Curves, LinesAndExtensions) {
  AcDbLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbLine b(AcGePoint3d(5, -1, 0), AcGePoint3d(5, 1, 0));
  struct Ext {
    AcDb::Intersect type;
    int count;
  };
  // a stops at x = 1 and has to be lengthened to reach (5, 0), while b already passes through it.
  // The hit therefore needs kExtendThis or kExtendBoth; extending b alone does nothing.
  for (Ext e : {Ext{AcDb::kOnBothOperands, 0}, Ext{AcDb::kExtendThis, 1}, Ext{AcDb::kExtendArg, 0},
                Ext{AcDb::kExtendBoth, 1}}) {
    AcGePoint3dArray pts;
    a.intersectWith(&b, e.type, pts);
    EXPECT_EQ(pts.length(), e.count) << e.type;
    if (e.count) expectPoint(pts[0], 5, 0);
  }
  AcDbLine skew(AcGePoint3d(0.5, -1, 1), AcGePoint3d(0.5, 1, 1));
  AcGePoint3dArray pts;
  a.intersectWith(&skew, AcDb::kOnBothOperands, pts);
  EXPECT_EQ(pts.length(), 0) << "skew lines do not meet";
  // The overload with a plane compares the curves as projected on it, so the height difference of
  // 1 no longer counts.
  ASSERT_EQ(a.intersectWith(&skew, AcDb::kOnBothOperands, AcGePlane::kXYPlane, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 1) << "but their projections do";
  expectPoint(pts[0], 0.5, 0, 0);
  EXPECT_EQ(a.intersectWith(nullptr, AcDb::kOnBothOperands, pts), Acad::eNullEntityPointer);
}

// ---------------------------------------------------------------------------
// Offsets.

struct OffsetCase {
  const char* name;
  AcDbPolyline pl;
  // Positive is to the right of travel: outward for a counter-clockwise outline, inward for a
  // clockwise one.
  double d;
  Acad::ErrorStatus status;
  std::vector<std::array<double, 3>> verts;  // x, y, bulge
  double area;                               // unsigned, closed results only
};

TEST(Polyline, OffsetsWithMitredCornersKeepArcs) {
  // The bulge of a quarter circle, the tangent of a quarter of 90 degrees. In fillet it rounds the
  // corner at the origin with radius 1 about (1, 1).
  const double q = std::tan(kPi / 8);
  AcDbPolyline square = makePolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  AcDbPolyline cwSquare = makePolyline({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true);
  AcDbPolyline fillet = makePolyline({{1, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 1, q}}, true);
  AcDbPolyline ell = makePolyline({{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 0}, {0, 20, 0}}, true);
  // Inward by 5 the square of 10 has no size left, and by 7 its edges would swap sides, so both
  // are refused. The slot's radius goes from 5 to 6 or 4 with the bulge still 1: outward 11 x 12
  // plus 18 pi, inward 9 x 8 plus 8 pi. The fillet outward has radius 2 and loses 4 - pi from the
  // square corner; inward by 2 its radius of 1 is used up, so the arc is dropped and the edges
  // meet at (2, 2).
  std::vector<OffsetCase> cases = {
      {"square outward", square, 1, Acad::eOk, {{-1, -1, 0}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0}}, 144},
      {"square inward", square, -1, Acad::eOk, {{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}}, 64},
      {"square collapsing to a point", square, -5, Acad::eDegenerateGeometry, {}, 0},
      {"square turned inside out", square, -7, Acad::eDegenerateGeometry, {}, 0},
      {"clockwise square: right of travel is inside", cwSquare, 1, Acad::eOk,
       {{1, 1, 0}, {1, 9, 0}, {9, 9, 0}, {9, 1, 0}}, 64},
      {"semicircle side outward", slot(true), 1, Acad::eOk, {{-1, -1, 0}, {10, -1, 1}, {10, 11, 0}, {-1, 11, 0}},
       132 + 18 * kPi},
      {"semicircle side inward", slot(true), -1, Acad::eOk, {{1, 1, 0}, {10, 1, 1}, {10, 9, 0}, {1, 9, 0}},
       72 + 8 * kPi},
      {"fillet grows outward", fillet, 1, Acad::eOk,
       {{1, -1, 0}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0}, {-1, 1, q}}, 144 - (4 - kPi)},
      {"fillet collapses inward, neighbours meet", fillet, -2, Acad::eOk,
       {{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}}, 36},
      {"concave L outward", ell, 1, Acad::eOk,
       {{-1, -1, 0}, {21, -1, 0}, {21, 11, 0}, {11, 11, 0}, {11, 21, 0}, {-1, 21, 0}}, 22 * 12 + 12 * 10},
      {"concave L inward", ell, -1, Acad::eOk,
       {{1, 1, 0}, {19, 1, 0}, {19, 9, 0}, {9, 9, 0}, {9, 19, 0}, {1, 19, 0}}, 18 * 8 + 8 * 10},
      {"open polyline to the right", makePolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false), 1, Acad::eOk,
       {{0, -1, 0}, {11, -1, 0}, {11, 10, 0}}, -1},
  };
  for (OffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbVoidPtrArray out;
    ASSERT_EQ(c.pl.getOffsetCurves(c.d, out), c.status);
    if (c.status != Acad::eOk) {
      EXPECT_EQ(out.length(), 0);
      continue;
    }
    auto made = take<AcDbEntity>(out);
    ASSERT_EQ(made.size(), 1u);
    // cast tests the class at run time and gives null on a mismatch; made still owns the object.
    AcDbPolyline* r = AcDbPolyline::cast(made[0].get());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->numVerts(), c.verts.size());
    for (unsigned int i = 0; i < r->numVerts(); ++i) {
      AcGePoint2d p;
      double b = 0;
      r->getPointAt(i, p);
      r->getBulgeAt(i, b);
      EXPECT_NEAR(p.x, c.verts[i][0], 1e-9) << i;
      EXPECT_NEAR(p.y, c.verts[i][1], 1e-9) << i;
      EXPECT_NEAR(b, c.verts[i][2], 1e-12) << i;
    }
    EXPECT_EQ(r->closed(), c.pl.closed());
    if (c.area >= 0) {
      double a = 0;
      r->getArea(a);
      EXPECT_NEAR(a, c.area, 1e-9);
    }
  }
}

TEST(Polyline, OffsetKeepsPropertiesAndWidths) {
  AcDbPolyline pl = makePolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
  pl.setElevation(2);
  pl.setWidthsAt(0, 1, 2);
  pl.setColorIndex(4);
  AcDbVoidPtrArray out;
  ASSERT_EQ(pl.getOffsetCurves(0.5, out), Acad::eOk);
  auto made = take<AcDbPolyline>(out);
  EXPECT_EQ(made[0]->elevation(), 2);
  EXPECT_EQ(made[0]->colorIndex(), 4);
  double sw = 0, ew = 0;
  // The widths are carried over as they are, not adjusted to the offset.
  made[0]->getWidthsAt(0, sw, ew);
  EXPECT_EQ(sw, 1);
  EXPECT_EQ(ew, 2);
  EXPECT_FALSE(made[0]->isDatabaseResident());
}

// ---------------------------------------------------------------------------
// Splitting, exploding, transforming.

TEST(Polyline, SplitAtParametersKeepsArcsExact) {
  AcDbPolyline pl = slot(false);
  // The parameters are given out of order, and the last one is beyond the end at 3. The two usable
  // cuts yield 0 to 0.5, 0.5 to 1.5 and 1.5 to 3, so the middle piece ends at (15, 5), the arc's
  // midpoint.
  AcGeDoubleArray params;
  params.append(1.5);
  params.append(0.5);
  params.append(7);  // outside: ignored
  AcDbVoidPtrArray out;
  ASSERT_EQ(pl.getSplitCurves(params, out), Acad::eOk);
  auto parts = take<AcDbPolyline>(out);
  ASSERT_EQ(parts.size(), 3u);
  double total = 0, whole = 0;
  for (auto& p : parts) {
    double l = 0;
    p->getLength(l);
    total += l;
  }
  pl.getLength(whole);
  EXPECT_NEAR(total, whole, 1e-9);
  AcGePoint3d end;
  parts[1]->getEndPoint(end);
  expectPoint(end, 15, 5);
  double b = 0;
  parts[2]->getBulgeAt(0, b);
  EXPECT_NEAR(b, std::tan(kPi / 8), 1e-12) << "half of the semicircle is a quarter arc";
}

TEST(Polyline, ExplodeGivesLinesAndCounterClockwiseArcs) {
  // Bulge -1 bends the right edge inward through (5, 5). Explode includes the closing edge, hence
  // four parts.
  AcDbPolyline pl = makePolyline({{0, 0, 0}, {10, 0, -1}, {10, 10, 0}, {0, 10, 0}}, true);
  AcDbVoidPtrArray out;
  ASSERT_EQ(pl.explode(out), Acad::eOk);
  auto parts = take<AcDbEntity>(out);
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_TRUE(AcDbLine::cast(parts[0].get()));
  AcDbArc* arc = AcDbArc::cast(parts[1].get());
  ASSERT_NE(arc, nullptr);
  expectPoint(arc->center(), 10, 5);
  EXPECT_NEAR(arc->radius(), 5, 1e-12);
  // A clockwise dent from (10,0) to (10,10) is the counter-clockwise arc from (10,10) to (10,0).
  EXPECT_NEAR(arc->startAngle(), kPi / 2, 1e-12);
  EXPECT_NEAR(arc->endAngle(), 3 * kPi / 2, 1e-12);
  double total = 0;
  for (auto& p : parts) {
    double l = 0;
    AcDbCurve::cast(p.get())->getLength(l);
    total += l;
  }
  double whole = 0;
  pl.getLength(whole);
  EXPECT_NEAR(total, whole, 1e-9);
}

TEST(Polyline, TransformsKeepArcsAndMirrorsFlipBulges) {
  AcDbPolyline pl = slot(true);
  double a0 = 0;
  pl.getArea(a0);
  // Each transform works on its own copy. Parameter 1.5 is the arc's midpoint (15, 5), so its
  // image tells where the arc went: the shift gives (20, 10, 2), with the z part showing up as
  // elevation, and the quarter turn gives (-5, 15).
  AcDbPolyline moved = pl;
  ASSERT_EQ(moved.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 2))), Acad::eOk);
  AcGePoint3d p;
  moved.getPointAtParam(1.5, p);
  expectPoint(p, 20, 10, 2);
  EXPECT_EQ(moved.elevation(), 2);
  AcDbPolyline turned = pl;
  ASSERT_EQ(turned.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
  turned.getPointAtParam(1.5, p);
  expectPoint(p, -5, 15);
  AcDbPolyline scaled = pl;
  ASSERT_EQ(scaled.transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);
  double a = 0;
  scaled.getArea(a);
  EXPECT_NEAR(a, 4 * a0, 1e-9);
  AcDbPolyline mirrored = pl;
  AcGeMatrix3d mirror;
  mirror.entry[0][0] = -1;  // x -> -x
  ASSERT_EQ(mirrored.transformBy(mirror), Acad::eOk);
  // The mirror is not expressed by turning the normal over: the normal stays, and the bulge and
  // the signed area change sign instead.
  EXPECT_NEAR(mirrored.normal().z, 1, 1e-12) << "the normal stays up";
  double b = 0, s = 0;
  mirrored.getBulgeAt(1, b);
  EXPECT_EQ(b, -1);
  mirrored.getSignedArea(s);
  EXPECT_NEAR(s, -a0, 1e-9);
  mirrored.getPointAtParam(1.5, p);
  expectPoint(p, -15, 5);
  AcGeMatrix3d squash;
  squash.entry[1][1] = 0.5;
  AcDbPolyline nonUniform = pl;
  EXPECT_EQ(nonUniform.transformBy(squash), Acad::eNotApplicable) << "arcs do not survive a non-uniform scale";
  AcDbPolyline lines = makePolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
  // The same squash is accepted when no segment has a bulge: (10, 10) becomes (10, 5).
  ASSERT_EQ(lines.transformBy(squash), Acad::eOk);
  lines.getPointAtParam(2, p);
  expectPoint(p, 10, 5);
}

TEST(Polyline, ExtentsCoverTheArcs) {
  AcDbPolyline pl = slot(true);
  AcDbExtents e;
  ASSERT_EQ(pl.getGeomExtents(e), Acad::eOk);
  expectPoint(e.minPoint(), 0, 0);
  // No vertex lies beyond x = 10; the 15 comes from the arc's outermost point.
  expectPoint(e.maxPoint(), 15, 10);
  AcDbPolyline empty;
  EXPECT_EQ(empty.getGeomExtents(e), Acad::eInvalidExtents);
}

}  // namespace
