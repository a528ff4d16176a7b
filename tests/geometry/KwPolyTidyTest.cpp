// KwPoly::RemoveVertexNotNeed against a plain rescan: on outlines full of
// repeated and collinear vertices, the needless vertices it removes are the
// ones a scan from the first vertex after every removal would remove.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "GeoTestUtil.h"
#include "arx/planar/Segment.h"
#include "geometry/KwPoly.h"

namespace {

struct V {
  double x, y, bulge, sw, ew;
};

// The rule spelled out the slow way: the first vertex on its successor goes;
// when there is none, the first vertex strictly between its straight
// neighbours; then the scan starts again from the first vertex.
std::vector<V> rescanned(std::vector<V> v, bool closed, double tol, int mode) {
  const size_t least = closed ? 3 : 2;
  auto straight = [](double b) { return std::fabs(b) <= tarvel_planar::kStraightBulge; };
  bool changed = true;
  while (changed && v.size() > least) {
    changed = false;
    size_t n = v.size();
    if (mode & 1) {
      size_t pairs = closed ? n : n - 1;
      for (size_t i = 0; i < pairs && !changed; ++i) {
        const V& a = v[i];
        const V& b = v[(i + 1) % n];
        if (std::hypot(a.x - b.x, a.y - b.y) <= tol) {
          v.erase(v.begin() + static_cast<long>(i));
          changed = true;
        }
      }
      if (changed) continue;
    }
    if (mode & 2) {
      for (size_t k = 0; k < n && !changed; ++k) {
        if (!closed && (k == 0 || k + 1 == n)) continue;
        const V& p = v[(k + n - 1) % n];
        const V& c = v[k];
        const V& q = v[(k + 1) % n];
        if (!straight(p.bulge) || !straight(c.bulge)) continue;
        double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
        if (len == 0.0) continue;
        double off = std::fabs(dx * (c.y - p.y) - dy * (c.x - p.x)) / len;
        double along = ((c.x - p.x) * dx + (c.y - p.y) * dy) / (len * len);
        if (off <= tol && along > 0.0 && along < 1.0) {
          v.erase(v.begin() + static_cast<long>(k));
          changed = true;
        }
      }
    }
  }
  return v;
}

AcDbPolyline polylineOf(const std::vector<V>& v, bool closed) {
  AcDbPolyline pl;
  for (unsigned i = 0; i < v.size(); ++i) pl.addVertexAt(i, AcGePoint2d(v[i].x, v[i].y), v[i].bulge, v[i].sw, v[i].ew);
  pl.setClosed(closed);
  return pl;
}

// Vertices on a coarse grid, so that repeats, near repeats (chains of points
// each within tol of the next), runs along a line and spikes are common.
std::vector<V> randomOutline(std::mt19937& rng, size_t n) {
  std::uniform_int_distribution<int> coord(0, 4), pick(0, 9);
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  std::vector<V> v;
  for (size_t i = 0; i < n; ++i) {
    V x{};
    x.x = coord(rng) * 1.0;
    x.y = pick(rng) < 6 && !v.empty() ? v.back().y : coord(rng) * 1.0;  // runs along x
    if (pick(rng) == 0) x.x += jitter(rng);
    x.bulge = pick(rng) == 0 ? 0.4 : 0.0;
    x.sw = static_cast<double>(i);
    x.ew = static_cast<double>(i) + 0.5;
    v.push_back(x);
  }
  return v;
}

}  // namespace

TEST(KwPolyTidy, RemovesWhatARescanAfterEveryRemovalRemoves) {
  std::mt19937 rng(20261231);
  int removedSomething = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const size_t n = 2 + static_cast<size_t>(trial % 40);
    const bool closed = trial % 2 == 0;
    const int mode = 1 + trial % 3;
    const double tol = (trial / 3) % 3 == 0 ? 1e-6 : ((trial / 3) % 3 == 1 ? 0.5 : 1.0);
    std::vector<V> v = randomOutline(rng, n);
    std::vector<V> want = rescanned(v, closed, tol, mode);
    AcDbPolyline pl = polylineOf(v, closed);
    int removed = KwPoly::RemoveVertexNotNeed(pl, AcGeTol(tol, tol), mode);
    SCOPED_TRACE("trial " + std::to_string(trial));
    ASSERT_EQ(removed, static_cast<int>(v.size() - want.size()));
    ASSERT_EQ(pl.numVerts(), want.size());
    EXPECT_EQ(pl.closed(), closed);
    if (removed > 0) ++removedSomething;
    for (unsigned i = 0; i < want.size(); ++i) {
      AcGePoint2d p;
      double bulge = 0, sw = 0, ew = 0;
      pl.getPointAt(i, p);
      pl.getBulgeAt(i, bulge);
      pl.getWidthsAt(i, sw, ew);
      ASSERT_EQ(p.x, want[i].x);
      ASSERT_EQ(p.y, want[i].y);
      ASSERT_EQ(bulge, want[i].bulge);
      ASSERT_EQ(sw, want[i].sw);  // the widths tell which vertex stayed
      ASSERT_EQ(ew, want[i].ew);
    }
  }
  EXPECT_GT(removedSomething, 1000);  // the outlines did hold needless vertices
}

TEST(KwPolyTidy, ALongRunAlongALineAndRepeatsAtItsEnds) {
  // 10,000 vertices along the bottom of a rectangle, every tenth repeated: all
  // but the corners go, in one call.
  std::vector<V> v;
  for (int i = 0; i <= 10000; ++i) {
    v.push_back({i * 0.01, 0.0, 0.0, 0.0, 0.0});
    if (i % 10 == 0) v.push_back({i * 0.01, 0.0, 0.0, 0.0, 0.0});
  }
  v.push_back({100.0, 50.0, 0.0, 0.0, 0.0});
  v.push_back({0.0, 50.0, 0.0, 0.0, 0.0});
  v.push_back({0.0, 0.0, 0.0, 0.0, 0.0});  // the first again
  AcDbPolyline pl = polylineOf(v, true);
  EXPECT_EQ(KwPoly::RemoveVertexNotNeed(pl, 3), static_cast<int>(v.size()) - 4);
  ASSERT_EQ(pl.numVerts(), 4u);
  EXPECT_TRUE(hasVertex(pl, 0, 0));
  EXPECT_TRUE(hasVertex(pl, 100, 0));
  EXPECT_TRUE(hasVertex(pl, 100, 50));
  EXPECT_TRUE(hasVertex(pl, 0, 50));
}
