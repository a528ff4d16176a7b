// The parts a whole floor reaches in bulk, each beside a bare library doing
// the same work in the same run (the `ratio` counter is ours over the bare
// one, see SideBySide.h):
// - outline tidying (KwPoly::RemoveVertexNotNeed) on 10^3 to 10^5 vertices,
//   beside one pass over the vertices with a stack;
// - curve intersections (AcDbCurve::intersectWith) of a zigzag against a
//   line and against another zigzag, beside GEOS intersecting the same
//   line strings;
// - class lists (AcDbDatabase::idsOfClass) of 10^3 to 10^5 entities, beside
//   a copy of a vector of the same ids;
// - small-window spatial queries (AcDbDatabase::idsInExtents) on 10^3 to
//   10^5 entities, beside a bulk-loaded Boost R*-tree of the same boxes in
//   plan: once
//   with the index loaded in bulk at the first query, once with the boxes
//   inserted one by one.
//
//   build/bench/bench_floor_scale --benchmark_filter=Tidy
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "SideBySide.h"
#include "arx/db/AcDb.h"
#include "geometry/KwPoly.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

// ------------------------------------------------------------ outline tidying

// A rectangle whose sides are sampled every 10 units, every fifth sample
// given twice: all but the corners are needless.
AcDbPolyline sampledRectangle(int n) {
  AcDbPolyline pl;
  const int perSide = std::max(1, n / 5);
  const double step = 10.0, side = perSide * step;
  const AcGePoint2d corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
  unsigned k = 0;
  for (int s = 0; s < 4; ++s) {
    const AcGePoint2d a = corners[s], b = corners[(s + 1) % 4];
    for (int i = 0; i < perSide; ++i) {
      const double t = static_cast<double>(i) / perSide;
      AcGePoint2d p(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
      pl.addVertexAt(k++, p);
      if (i % 5 == 0) pl.addVertexAt(k++, p);
    }
  }
  pl.setClosed(true);
  return pl;
}

// The bare loop: read the vertices, drop in one pass with a stack those on
// the kept one before and those in line with their kept neighbours, write
// the rest back.
int onePass(AcDbPolyline& pl, double tol) {
  struct V {
    AcGePoint2d p;
    double bulge, sw, ew;
  };
  std::vector<V> kept;
  kept.reserve(pl.numVerts());
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    V v{};
    pl.getPointAt(i, v.p);
    pl.getBulgeAt(i, v.bulge);
    pl.getWidthsAt(i, v.sw, v.ew);
    if (!kept.empty() && kept.back().p.distanceTo(v.p) <= tol) kept.pop_back();
    while (kept.size() >= 2) {
      const AcGePoint2d a = kept[kept.size() - 2].p, m = kept.back().p;
      const double dx = v.p.x - a.x, dy = v.p.y - a.y, len = std::hypot(dx, dy);
      if (len == 0.0 || std::fabs(dx * (m.y - a.y) - dy * (m.x - a.x)) / len > tol) break;
      kept.pop_back();
    }
    kept.push_back(v);
  }
  // Round the closing corner: the last kept ones against the first.
  auto inLine = [tol](const AcGePoint2d& a, const AcGePoint2d& m, const AcGePoint2d& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    return len > 0.0 && std::fabs(dx * (m.y - a.y) - dy * (m.x - a.x)) / len <= tol;
  };
  while (kept.size() > 3 && (kept.back().p.distanceTo(kept.front().p) <= tol ||
                             inLine(kept[kept.size() - 2].p, kept.back().p, kept.front().p)))
    kept.pop_back();
  const int removed = static_cast<int>(pl.numVerts() - kept.size());
  pl.reset(false, 0);
  for (unsigned i = 0; i < kept.size(); ++i) pl.addVertexAt(i, kept[i].p, kept[i].bulge, kept[i].sw, kept[i].ew);
  pl.setClosed(true);
  return removed;
}

void BM_TidyOutline(benchmark::State& state) {
  const AcDbPolyline src = sampledRectangle(static_cast<int>(state.range(0)));
  int ours = 0, bare = 0;
  benchside::sideBySide(
      state,
      [&] {
        AcDbPolyline pl = src;
        ours = KwPoly::RemoveVertexNotNeed(pl, 3);
      },
      [&] {
        AcDbPolyline pl = src;
        bare = onePass(pl, 1e-6);
      });
  // Both leave the four corners.
  if (ours != bare) state.SkipWithError("the two remove different numbers of vertices");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TidyOutline)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// ------------------------------------------------------- curve intersections

AcDbPolyline zigzag(int n, double dx, double height) {
  AcDbPolyline pl;
  for (int i = 0; i <= n; ++i) pl.addVertexAt(i, AcGePoint2d(dx + i * 10.0, i % 2 == 0 ? 0.0 : height));
  return pl;
}

// Line strings in GEOS, and their intersection counted.
class BareLines {
 public:
  BareLines() : h_(GEOS_init_r()) {}
  ~BareLines() {
    for (GEOSGeometry* g : owned_) GEOSGeom_destroy_r(h_, g);
    GEOS_finish_r(h_);
  }
  const GEOSGeometry* of(const AcDbPolyline& pl) {
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h_, pl.numVerts(), 2);
    for (unsigned i = 0; i < pl.numVerts(); ++i) {
      AcGePoint2d p;
      pl.getPointAt(i, p);
      GEOSCoordSeq_setXY_r(h_, seq, i, p.x, p.y);
    }
    owned_.push_back(GEOSGeom_createLineString_r(h_, seq));
    return owned_.back();
  }
  int crossings(const GEOSGeometry* a, const GEOSGeometry* b) const {
    GEOSGeometry* x = GEOSIntersection_r(h_, a, b);
    const int n = GEOSGetNumCoordinates_r(h_, x);
    GEOSGeom_destroy_r(h_, x);
    return n;
  }

 private:
  GEOSContextHandle_t h_;
  std::vector<GEOSGeometry*> owned_;
};

void intersectBeside(benchmark::State& state, const AcDbPolyline& a, const AcDbCurve& b, const AcDbPolyline& bAsPl) {
  BareLines geos;
  const GEOSGeometry* ga = geos.of(a);
  const GEOSGeometry* gb = geos.of(bAsPl);
  int ours = 0, bare = 0;
  benchside::sideBySide(
      state,
      [&] {
        AcGePoint3dArray pts;
        a.intersectWith(&b, AcDb::kOnBothOperands, pts);
        ours = pts.length();
      },
      [&] { bare = geos.crossings(ga, gb); });
  if (ours != bare) state.SkipWithError("the two find different numbers of crossings");
  state.SetComplexityN(state.range(0));
}

void BM_IntersectZigzagLine(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const AcDbPolyline a = zigzag(n, 0.0, 10.0);
  AcDbPolyline across;
  across.addVertexAt(0, AcGePoint2d(-5, 5));
  across.addVertexAt(1, AcGePoint2d(n * 10.0 + 5, 5));
  const AcDbLine line(AcGePoint3d(-5, 5, 0), AcGePoint3d(n * 10.0 + 5, 5, 0));
  intersectBeside(state, a, line, across);
}
BENCHMARK(BM_IntersectZigzagLine)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_IntersectZigzagZigzag(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // The second one taller and half a tooth along: each of its sides crosses
  // two of the first one's.
  const AcDbPolyline a = zigzag(n, 0.0, 10.0), b = zigzag(n, 5.0, 20.0);
  intersectBeside(state, a, b, b);
}
BENCHMARK(BM_IntersectZigzagZigzag)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// ------------------------------------------------ class lists, spatial index

// n lines and n circles scattered over a square, appended one by one as a
// command would; the boxes as they were made.
struct Drawing {
  std::unique_ptr<AcDbDatabase> db;
  std::vector<AcDbObjectId> lines;
  // In plan: the entities lie flat, and so does the index the database keeps.
  std::vector<std::pair<bg::model::box<bg::model::point<double, 2, bg::cs::cartesian>>, size_t>> boxes;
  double side = 0;
};

// With `queryBetween`, a spatial query follows every append (as when each
// command looks around before it draws), so the index takes the boxes one
// by one instead of in bulk.
Drawing scattered(int n, bool queryBetween = false) {
  using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
  Drawing d;
  d.db = std::make_unique<AcDbDatabase>(true);
  d.side = 100.0 * std::sqrt(static_cast<double>(n));
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> at(0, d.side), len(1, 30);
  AcDbBlockTableRecord* ms = nullptr;
  acdbOpenObject(ms, d.db->modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < n; ++i) {
    const double x = at(rng), y = at(rng), l = len(rng);
    AcDbEntity* ents[] = {new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + l, y + l / 2, 0)),
                          new AcDbCircle(AcGePoint3d(y, x, 0), AcGeVector3d::kZAxis, l / 3)};
    for (AcDbEntity* e : ents) {
      AcDbObjectId id;
      ms->appendAcDbEntity(id, e);
      AcDbExtents ext;
      e->getGeomExtents(ext);
      d.boxes.emplace_back(bg::model::box<BPoint>(BPoint(ext.minPoint().x, ext.minPoint().y),
                                                   BPoint(ext.maxPoint().x, ext.maxPoint().y)),
                           d.boxes.size());
      if (e == ents[0]) d.lines.push_back(id);
      e->close();
      if (queryBetween) {
        AcDbObjectIdArray near;
        d.db->idsInExtents(AcDbExtents(AcGePoint3d(x, y, 0), AcGePoint3d(x + 1, y + 1, 0)), near);
      }
    }
  }
  ms->close();
  return d;
}

void BM_IdsOfClassBesideAVectorCopy(benchmark::State& state) {
  Drawing d = scattered(static_cast<int>(state.range(0)));
  AcDbObjectIdArray ids;
  std::vector<AcDbObjectId> copy;
  benchside::sideBySide(
      state,
      [&] {
        d.db->idsOfClass(AcDbLine::desc(), false, ids);
        benchmark::DoNotOptimize(ids.length());
      },
      [&] {
        copy = d.lines;
        benchmark::DoNotOptimize(copy.data());
      });
  if (ids.length() != static_cast<int>(copy.size())) state.SkipWithError("the lists differ");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IdsOfClassBesideAVectorCopy)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// 1,000 windows of 300 x 300 units (a few entities each) per iteration.
void idsInExtentsBeside(benchmark::State& state, bool queryBetween) {
  using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
  using BBox = bg::model::box<BPoint>;
  Drawing d = scattered(static_cast<int>(state.range(0)), queryBetween);
  bgi::rtree<std::pair<BBox, size_t>, bgi::rstar<16>> tree(d.boxes.begin(), d.boxes.end());
  std::vector<AcDbExtents> windows;
  std::mt19937 rng(9);
  std::uniform_real_distribution<double> at(0, d.side);
  for (int k = 0; k < 1000; ++k) {
    const double x = at(rng), y = at(rng);
    windows.emplace_back(AcGePoint3d(x, y, 0), AcGePoint3d(x + 300, y + 300, 0));
  }
  AcDbObjectIdArray ids;
  d.db->idsInExtents(windows[0], ids);  // the first query brings the index up to date
  size_t ours = 0, bare = 0;
  std::vector<std::pair<BBox, size_t>> found;
  benchside::sideBySide(
      state,
      [&] {
        ours = 0;
        for (const AcDbExtents& w : windows) {
          d.db->idsInExtents(w, ids);
          ours += static_cast<size_t>(ids.length());
        }
      },
      [&] {
        bare = 0;
        for (const AcDbExtents& w : windows) {
          found.clear();
          tree.query(bgi::intersects(BBox(BPoint(w.minPoint().x, w.minPoint().y), BPoint(w.maxPoint().x, w.maxPoint().y))),
                     std::back_inserter(found));
          bare += found.size();
        }
      });
  if (ours != bare) state.SkipWithError("the two find different entities");
  state.SetComplexityN(state.range(0));
}

void BM_IdsInExtentsBesideABulkLoadedRStar(benchmark::State& state) { idsInExtentsBeside(state, false); }
void BM_IdsInExtentsAfterSingleInserts(benchmark::State& state) { idsInExtentsBeside(state, true); }

BENCHMARK(BM_IdsInExtentsAfterSingleInserts)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_IdsInExtentsBesideABulkLoadedRStar)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
