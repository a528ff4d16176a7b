// Whole-drawing work on the drawing database: filling the model space,
// listing by class, spatial queries, open/close round trips and exact
// polyline intersections.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "arx/db/AcDb.h"

namespace {

// A grid of n closed polylines with an arc side, and as many lines.
std::unique_ptr<AcDbDatabase> makeDrawing(int n) {
  auto db = std::make_unique<AcDbDatabase>(true);
  AcDbBlockTableRecord* ms = nullptr;
  acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
  // The smallest square grid that holds n cells: 1000 gives a side of 32, since 31 * 31 is only
  // 961, and the last row stays partly empty.
  int side = 1;
  while (side * side < n) ++side;
  for (int i = 0; i < n; ++i) {
    double x = (i % side) * 20.0, y = (i / side) * 20.0;
    auto* pl = new AcDbPolyline(4);
    pl->addVertexAt(0, AcGePoint2d(x, y));
    // The bulge belongs to the segment leaving this vertex, so the right side becomes an arc that
    // reaches x + 12.5 (0.5 times half the chord of 10).
    pl->addVertexAt(1, AcGePoint2d(x + 10, y), 0.5);
    pl->addVertexAt(2, AcGePoint2d(x + 10, y + 10));
    pl->addVertexAt(3, AcGePoint2d(x, y + 10));
    pl->setClosed(true);
    ms->appendAcDbEntity(pl);
    pl->close();
    // Crosses the left side and the arc of its polyline and ends at x + 16, short of the next
    // cell's line, which starts at x + 19.
    auto* line = new AcDbLine(AcGePoint3d(x - 1, y + 5, 0), AcGePoint3d(x + 16, y + 5, 0));
    ms->appendAcDbEntity(line);
    line->close();
  }
  ms->close();
  return db;
}

void BM_AppendEntities(benchmark::State& state) {
  for (auto _ : state) {
    // The drawing is destroyed at the end of each pass, so the time covers freeing it as well as
    // filling it.
    auto db = makeDrawing(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(db.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_AppendEntities)->Arg(1000)->Arg(10000);

void BM_IdsOfClass(benchmark::State& state) {
  auto db = makeDrawing(static_cast<int>(state.range(0)));
  AcDbObjectIdArray ids;
  for (auto _ : state) {
    db->idsOfClass(AcDbCurve::desc(), true, ids);
    benchmark::DoNotOptimize(ids.length());
  }
}
BENCHMARK(BM_IdsOfClass)->Arg(1000)->Arg(10000);

void BM_IdsInExtents(benchmark::State& state) {
  auto db = makeDrawing(static_cast<int>(state.range(0)));
  AcDbObjectIdArray ids;
  double x = 0;
  for (auto _ : state) {
    db->idsInExtents(AcDbExtents(AcGePoint3d(x, x, 0), AcGePoint3d(x + 50, x + 50, 0)), ids);
    benchmark::DoNotOptimize(ids.length());
    // Slides the window up the diagonal in steps of 7 until x reaches 504, then starts again at 0.
    // Even the smaller drawing, 32 cells of 20 units wide, has entities under all these windows.
    x = x > 500 ? 0 : x + 7;
  }
}
BENCHMARK(BM_IdsInExtents)->Arg(1000)->Arg(10000);

void BM_OpenModifyClose(benchmark::State& state) {
  auto db = makeDrawing(static_cast<int>(state.range(0)));
  AcDbObjectIdArray ids;
  db->idsOfClass(AcDbLine::desc(), false, ids);
  AcGeMatrix3d up = AcGeMatrix3d::translation(AcGeVector3d(0, 0.001, 0));
  int i = 0;
  for (auto _ : state) {
    AcDbEntity* ent = nullptr;
    acdbOpenAcDbEntity(ent, ids[i], AcDb::kForWrite);
    ent->transformBy(up);
    ent->close();  // refreshes the spatial index
    // Takes the lines in turn, so a line is moved again only after all the others and the shifts
    // of 0.001 add up slowly.
    i = (i + 1) % ids.length();
  }
}
BENCHMARK(BM_OpenModifyClose)->Arg(10000);

void BM_PolylineIntersections(benchmark::State& state) {
  // Two many-sided polylines with arcs that cross each other everywhere.
  int n = static_cast<int>(state.range(0));
  AcDbPolyline a, b;
  for (int i = 0; i < n; ++i) {
    // Opposite zigzags: a climbs from (0, 0) to (10, 10) while b, half a step along, falls from
    // (5, 10) to (15, 0).
    a.addVertexAt(i, AcGePoint2d(i * 10.0, (i % 2) * 10.0), 0.3);
    b.addVertexAt(i, AcGePoint2d(i * 10.0 + 5, ((i + 1) % 2) * 10.0), -0.2);
  }
  AcGePoint3dArray pts;
  for (auto _ : state) {
    pts.removeAll();
    a.intersectWith(&b, AcDb::kOnBothOperands, pts);
    benchmark::DoNotOptimize(pts.length());
  }
}
BENCHMARK(BM_PolylineIntersections)->Arg(100)->Arg(1000);

void BM_PolylineOffset(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  AcDbPolyline pl;
  for (int i = 0; i < n; ++i) {
    double t = 2 * 3.14159265358979 * i / n;
    pl.addVertexAt(i, AcGePoint2d(100 * std::cos(t), 100 * std::sin(t)), i % 3 == 0 ? 0.05 : 0.0);
  }
  pl.setClosed(true);
  for (auto _ : state) {
    AcDbVoidPtrArray out;
    pl.getOffsetCurves(2.0, out);
    // The offset curves are in no database, so they are deleted here, within the measured time.
    for (void* p : out) delete static_cast<AcDbEntity*>(p);
  }
}
BENCHMARK(BM_PolylineOffset)->Arg(100)->Arg(1000);

}  // namespace
