// The area quantities of a whole floor: building area net of light wells and
// the site-levelling area, on floors of 16 to 1024 building areas, each with
// four light wells inside and one across its edge. Cost should grow with the
// number of outlines, not with the pairs of building areas and wells.
//
//   build/bench/bench_area_quantities --benchmark_filter=JZMJ
#include <benchmark/benchmark.h>

#include <string>

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "entities/KwEntities.h"
#include "logic/CompLogicTarvel.h"
#include "project/AccessProject.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"

namespace {

AcDbPolyline rect(double x0, double y0, double x1, double y1) {
  AcDbPolyline p;
  p.addVertexAt(0, AcGePoint2d(x0, y0));
  p.addVertexAt(1, AcGePoint2d(x1, y0));
  p.addVertexAt(2, AcGePoint2d(x1, y1));
  p.addVertexAt(3, AcGePoint2d(x0, y1));
  p.setClosed(true);
  return p;
}

// A working drawing on an in-memory project for the life of one benchmark.
class Floor {
 public:
  explicit Floor(int buildingAreas) {
    std::wstring error;
    CProjectDatabase::OpenInMemory(error);
    db_ = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_);
    const int floorId = CVxComponentManager::Instance()->GetCurFloorID();
    int areaCom = -1, wellCom = -1;
    CAccessProject_ComponentsTable().GetComIdFloorComType(floorId, 812, areaCom);
    CAccessProject_ComponentsTable().GetComIdFloorComType(floorId, 810, wellCom);
    for (int i = 0; i < buildingAreas; ++i) {
      const double x = (i % 32) * 12000.0, y = (i / 32) * 10000.0;
      auto* area = new CKwAcBuildArea();
      area->SetComId(areaCom);
      area->SetBound(rect(x, y, x + 10000, y + 8000));
      append(area);
      for (int k = 0; k < 5; ++k) {
        // Four wells inside, the fifth across the right edge.
        const double wx = k < 4 ? x + 1000 + k * 2000 : x + 9500;
        auto* well = new CKwAcWell();
        well->SetComId(wellCom);
        well->SetBound(rect(wx, y + 3000, wx + 1000, y + 4000));
        append(well);
      }
    }
  }
  ~Floor() {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db_;
    CProjectDatabase::Close();
  }

 private:
  void append(AcDbEntity* ent) {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db_->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ms->appendAcDbEntity(id, ent);
    ent->close();
    ms->close();
  }
  AcDbDatabase* db_ = nullptr;
};

void BM_CalJZMJ(benchmark::State& state) {
  Floor floor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    double gross = 0, net = 0;
    CCompLogicTarvel::Instance()->CalJZMJ(gross, net);
    benchmark::DoNotOptimize(net);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CalJZMJ)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMillisecond)->Complexity();

void BM_CalPZCDMJ(benchmark::State& state) {
  Floor floor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    double area = 0;
    CCompLogicTarvel::Instance()->CalPZCDMJDefault(area);
    benchmark::DoNotOptimize(area);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CalPZCDMJ)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
