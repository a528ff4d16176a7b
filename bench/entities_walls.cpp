// Whole-floor work of the entity library and the wall module: the outer-wall
// outline of a floor of many rooms, and outlines of many line components.
#include <benchmark/benchmark.h>

#include <memory>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "entities/KwEntities.h"
#include "siblings/WallExport.h"

namespace {

// A floor of n by n rooms of 4 m by 3 m: 2 n (n + 1) walls.
void buildFloor(AcDbDatabase* db, int n) {
  AcDbBlockTableRecord* ms = nullptr;
  acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
  auto add = [&](double x0, double y0, double x1, double y1) {
    auto* w = new CKwAcWall(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), 200);
    ms->appendAcDbEntity(w);
    w->close();
  };
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j < n; ++j) {
      add(j * 4000.0, i * 3000.0, (j + 1) * 4000.0, i * 3000.0);
      add(i * 4000.0, j * 3000.0, i * 4000.0, (j + 1) * 3000.0);
    }
  ms->close();
}

void BM_OuterWallOutline(benchmark::State& state) {
  auto* db = new AcDbDatabase(true);
  acdbHostApplicationServices()->setWorkingDatabase(db);
  buildFloor(db, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    AcDbObjectIdArray ids;
    benchmark::DoNotOptimize(WallExport::GetWQWBX(ids));
    state.PauseTiming();
    for (int i = 0; i < ids.length(); ++i) {
      AcDbObject* o = nullptr;
      if (acdbOpenObject(o, ids[i], AcDb::kForWrite) == Acad::eOk) {
        o->erase();
        o->close();
      }
    }
    state.ResumeTiming();
  }
  state.SetComplexityN(2 * state.range(0) * (state.range(0) + 1));
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  delete db;
}
BENCHMARK(BM_OuterWallOutline)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Complexity();

void BM_JoinWalls(benchmark::State& state) {
  auto* db = new AcDbDatabase(true);
  acdbHostApplicationServices()->setWorkingDatabase(db);
  buildFloor(db, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WallExport::JoinWalls(db));
  state.SetComplexityN(2 * state.range(0) * (state.range(0) + 1));
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  delete db;
}
BENCHMARK(BM_JoinWalls)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Complexity();

// Outlines of aprons with arcs: the centre line offset to both sides.
void BM_LineOutline(benchmark::State& state) {
  AcDbPolyline cent;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) cent.addVertexAt(i, AcGePoint2d(i * 1000.0, (i % 2) * 500.0), (i % 3 == 0) ? 0.3 : 0.0);
  for (auto _ : state) {
    CKwAcSS ss;
    ss.SetPolyCent(cent);
    ss.setWidth(800);
    AcDbPolyline bound;
    benchmark::DoNotOptimize(ss.GetBound(bound));
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_LineOutline)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
