// Picks, windows and the boundary around a point on whole drawings.
//
// A plan of n by n rooms drawn with wall lines that run the length of the
// plan (so every wall crosses every wall of the other direction), a polyline
// frame in each room, and a circle at each crossing: about 3n^2 entities.
// A pick and a small window must cost what lies near them, not the drawing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/ed/Selection.h"
#include "kernel/sel/LineAround.h"

namespace {

constexpr double kRoom = 4000.0;

struct Plan {
  AcDbDatabase* db = nullptr;
  AcDbObjectIdArray walls;
  explicit Plan(int n) {
    db = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db);
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
    auto add = [&](AcDbEntity* e, bool wall) {
      AcDbObjectId id;
      ms->appendAcDbEntity(id, e);
      e->close();
      if (wall) walls.append(id);
    };
    const double len = n * kRoom;
    for (int i = 0; i <= n; ++i) {
      add(new AcDbLine(AcGePoint3d(-500, i * kRoom, 0), AcGePoint3d(len + 500, i * kRoom, 0)), true);
      add(new AcDbLine(AcGePoint3d(i * kRoom, -500, 0), AcGePoint3d(i * kRoom, len + 500, 0)), true);
    }
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        auto* pl = new AcDbPolyline;
        const double x = i * kRoom + 500, y = j * kRoom + 500, s = kRoom - 1000;
        pl->addVertexAt(0, AcGePoint2d(x, y));
        pl->addVertexAt(1, AcGePoint2d(x + s, y), 0.2);
        pl->addVertexAt(2, AcGePoint2d(x + s, y + s));
        pl->addVertexAt(3, AcGePoint2d(x, y + s));
        pl->setClosed(true);
        add(pl, false);
        add(new AcDbCircle(AcGePoint3d(i * kRoom, j * kRoom, 0), AcGeVector3d::kZAxis, 100), false);
      }
    ms->close();
  }
  ~Plan() {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db;
  }
};

void BM_PickOneEntity(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Plan plan(n);
  tarvel::ed::SelectionRules rules;
  tarvel::ed::SelectionQuery query(rules);
  const AcGePoint3d p(n / 2 * kRoom + 1000, n / 2 * kRoom, 0);  // on a wall, inside a room's span
  for (auto _ : state) benchmark::DoNotOptimize(query.at(p));
  state.counters["entities"] = plan.db->numObjects();
  state.SetComplexityN(n * n);
}
BENCHMARK(BM_PickOneEntity)->RangeMultiplier(2)->Range(8, 128)->Complexity();

void BM_CrossingWindowOfOneRoom(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Plan plan(n);
  tarvel::ed::SelectionRules rules;
  tarvel::ed::SelectionQuery query(rules);
  const double x = n / 2 * kRoom;
  for (auto _ : state) {
    AcDbObjectIdArray ids;
    query.inWindow(AcGePoint3d(x + 100, x + 100, 0), AcGePoint3d(x + 3900, x + 3900, 0), true, ids);
    benchmark::DoNotOptimize(ids.length());
  }
  state.SetComplexityN(n * n);
}
BENCHMARK(BM_CrossingWindowOfOneRoom)->RangeMultiplier(2)->Range(8, 128)->Complexity();

// The boundary search arranges every candidate it is given: its cost grows
// with the walls and their crossings (n^2 crossings of 2n walls).
void BM_RoomAroundAClick(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Plan plan(n);
  const AcGePoint3d p(n / 2 * kRoom + 200, n / 2 * kRoom + 200, 0);
  for (auto _ : state) {
    AcDbPolyline loop;
    benchmark::DoNotOptimize(KwFun::ent::FindLoopAround(plan.walls, p, loop));
  }
  state.SetComplexityN(n * n);
}
BENCHMARK(BM_RoomAroundAClick)->RangeMultiplier(2)->Range(8, 64)->Complexity();

}  // namespace
