// Intersections of long polylines: every crossing is found once, in order
// along the first curve, as piece-by-piece intersection finds them.
#include <algorithm>
#include <random>
#include <vector>

#include "db/DbTestUtil.h"

namespace {

// A polyline of n random vertices in a 100 by 100 square, some sides arcs,
// so that it crosses another one many times.
AcDbPolyline randomPath(std::mt19937& rng, int n, bool closed) {
  std::uniform_real_distribution<double> c(0, 100), b(-0.6, 0.6);
  std::uniform_int_distribution<int> arc(0, 3);
  AcDbPolyline pl;
  for (int i = 0; i < n; ++i) pl.addVertexAt(i, AcGePoint2d(c(rng), c(rng)), arc(rng) == 0 ? b(rng) : 0.0);
  pl.setClosed(closed);
  return pl;
}

// Side i of a polyline as a polyline of its own.
AcDbPolyline side(const AcDbPolyline& pl, unsigned i) {
  AcGePoint2d a, b;
  double bulge = 0;
  pl.getPointAt(i, a);
  pl.getPointAt((i + 1) % pl.numVerts(), b);
  pl.getBulgeAt(i, bulge);
  AcDbPolyline s;
  s.addVertexAt(0, a, bulge);
  s.addVertexAt(1, b);
  return s;
}

// The crossings worked out side against side, as (parameter on a, point),
// ordered along a, a point within the intersection tolerance of an earlier
// one left out.
std::vector<std::pair<double, AcGePoint3d>> sideBySide(const AcDbPolyline& a, const AcDbPolyline& b) {
  std::vector<std::pair<double, AcGePoint3d>> all;
  unsigned na = a.closed() ? a.numVerts() : a.numVerts() - 1;
  unsigned nb = b.closed() ? b.numVerts() : b.numVerts() - 1;
  for (unsigned i = 0; i < na; ++i) {
    AcDbPolyline sa = side(a, i);
    for (unsigned j = 0; j < nb; ++j) {
      AcDbPolyline sb = side(b, j);
      AcGePoint3dArray pts;
      sa.intersectWith(&sb, AcDb::kOnBothOperands, pts);
      for (const AcGePoint3d& p : pts) {
        double t = 0;
        sa.getParamAtPoint(p, t);
        all.emplace_back(i + t, p);
      }
    }
  }
  std::sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::pair<double, AcGePoint3d>> kept;
  for (const auto& f : all) {
    bool near = std::any_of(kept.begin(), kept.end(),
                            [&](const auto& k) { return k.second.distanceTo(f.second) <= kAcDbIntersectTol; });
    if (!near) kept.push_back(f);
  }
  return kept;
}

void expectSamePoints(const AcGePoint3dArray& got, const std::vector<std::pair<double, AcGePoint3d>>& want) {
  ASSERT_EQ(got.length(), static_cast<int>(want.size()));
  for (int k = 0; k < got.length(); ++k) {
    SCOPED_TRACE("point " + std::to_string(k));
    EXPECT_NEAR(got[k].x, want[k].second.x, 1e-9);
    EXPECT_NEAR(got[k].y, want[k].second.y, 1e-9);
    EXPECT_NEAR(got[k].z, want[k].second.z, 1e-9);
  }
}

}  // namespace

TEST(IntersectMany, RandomPathsMeetWhereTheirSidesMeet) {
  std::mt19937 rng(1231);
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    AcDbPolyline a = randomPath(rng, 20 + 7 * trial, trial % 2 == 0);
    AcDbPolyline b = randomPath(rng, 5 + 11 * trial, trial % 3 == 0);
    std::vector<std::pair<double, AcGePoint3d>> want = sideBySide(a, b);
    ASSERT_GT(want.size(), 5u);
    AcGePoint3dArray got;
    ASSERT_EQ(a.intersectWith(&b, AcDb::kOnBothOperands, got), Acad::eOk);
    expectSamePoints(got, want);
    // Projected onto the plane of both, the same points.
    AcGePoint3dArray projected;
    ASSERT_EQ(a.intersectWith(&b, AcDb::kOnBothOperands, AcGePlane::kXYPlane, projected), Acad::eOk);
    expectSamePoints(projected, want);
  }
}

TEST(IntersectMany, ZigzagAgainstALineAndAZigzagRaisedAbove) {
  // 30,000 sides crossing y = 5 once each; the vertices on the line are
  // shared by two sides and count once.
  AcDbPolyline zig;
  for (int i = 0; i <= 30000; ++i) zig.addVertexAt(i, AcGePoint2d(i * 10.0, i % 2 == 0 ? 0.0 : 10.0));
  AcDbLine line(AcGePoint3d(-5, 5, 0), AcGePoint3d(300005, 5, 0));
  AcGePoint3dArray pts;
  ASSERT_EQ(zig.intersectWith(&line, AcDb::kOnBothOperands, pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 30000);
  for (int k = 0; k < pts.length(); k += 997) EXPECT_NEAR(pts[k].x, k * 10.0 + 5.0, 1e-9);
  AcDbLine onVertices(AcGePoint3d(-5, 10, 0), AcGePoint3d(300005, 10, 0));
  pts.removeAll();
  zig.intersectWith(&onVertices, AcDb::kOnBothOperands, pts);
  EXPECT_EQ(pts.length(), 15000);
  // The same zigzag shifted by half a tooth and raised: no crossing in space,
  // one per side of the raised one projected onto the XY plane, lifted back
  // onto the first one.
  AcDbPolyline zag;
  for (int i = 0; i <= 2000; ++i) zag.addVertexAt(i, AcGePoint2d(i * 10.0 + 5.0, i % 2 == 0 ? 0.0 : 10.0));
  zag.setElevation(7.0);
  AcDbPolyline zig2000;
  for (int i = 0; i <= 2001; ++i) zig2000.addVertexAt(i, AcGePoint2d(i * 10.0, i % 2 == 0 ? 0.0 : 10.0));
  pts.removeAll();
  zig2000.intersectWith(&zag, AcDb::kOnBothOperands, pts);
  EXPECT_EQ(pts.length(), 0);
  pts.removeAll();
  zig2000.intersectWith(&zag, AcDb::kOnBothOperands, AcGePlane::kXYPlane, pts);
  ASSERT_EQ(pts.length(), 2000);
  for (int k = 0; k < pts.length(); ++k) {
    EXPECT_NEAR(pts[k].z, 0.0, 1e-12);
    if (k > 0) {
      EXPECT_GT(pts[k].x, pts[k - 1].x);
    }
  }
}
