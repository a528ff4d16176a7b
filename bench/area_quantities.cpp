// The area quantities of a whole floor: building area net of light wells and
// the site-levelling area, on floors of 16 to 1024 building areas, each with
// four light wells inside and one across its edge. Cost should grow with the
// number of outlines, not with the pairs of building areas and wells.
// The many-wells cases put 100 to 10,000 wells in one rectangle, or 300 on
// the edge of a 10,000-vertex outline, beside bare GEOS doing the same (the
// union of the wells, then one difference).
//
//   build/bench/bench_area_quantities --benchmark_filter=JZMJ
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Shapes.h"
#include "SideBySide.h"
#include "WorkingDrawing.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "entities/KwEntities.h"
#include "logic/CompLogicTarvel.h"
#include "project/AccessProject.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"

namespace {

using benchshapes::rect;

// A working drawing on an in-memory project for the life of one benchmark.
class Floor : public benchdrawing::WorkingDrawing {
 public:
  explicit Floor(int buildingAreas) {
    const int floorId = CVxComponentManager::Instance()->GetCurFloorID();
    int areaCom = -1;
    CAccessProject_ComponentsTable().GetComIdFloorComType(floorId, 812, areaCom);
    CAccessProject_ComponentsTable().GetComIdFloorComType(floorId, 810, wellCom_);
    for (int i = 0; i < buildingAreas; ++i) {
      const double x = (i % 32) * 12000.0, y = (i / 32) * 10000.0;
      auto* area = new CKwAcBuildArea();
      area->SetComId(areaCom);
      area->SetBound(rect(x, y, x + 10000, y + 8000));
      append(area);
      for (int k = 0; k < 5; ++k) {
        // Four wells inside, the fifth across the right edge.
        const double wx = k < 4 ? x + 1000 + k * 2000 : x + 9500;
        addWell(rect(wx, y + 3000, wx + 1000, y + 4000));
      }
    }
  }
  // One building area with the given outline and wells.
  Floor(const AcDbPolyline& area, const std::vector<AcDbPolyline>& wells) {
    const int floorId = CVxComponentManager::Instance()->GetCurFloorID();
    CAccessProject_ComponentsTable().GetComIdFloorComType(floorId, 812, areaCom_);
    CAccessProject_ComponentsTable().GetComIdFloorComType(floorId, 810, wellCom_);
    auto* ent = new CKwAcBuildArea();
    ent->SetComId(areaCom_);
    ent->SetBound(area);
    append(ent);
    for (const AcDbPolyline& w : wells) addWell(w);
  }
 private:
  void addWell(const AcDbPolyline& outline) {
    auto* well = new CKwAcWell();
    well->SetComId(wellCom_);
    well->SetBound(outline);
    append(well);
  }
  int areaCom_ = -1, wellCom_ = -1;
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

// The same area less the same wells in bare GEOS: the union of the wells,
// then one difference, and its area.
class BareNetArea {
 public:
  BareNetArea(const AcDbPolyline& area, const std::vector<AcDbPolyline>& wells) : h_(GEOS_init_r()) {
    area_ = polygon(area);
    std::vector<GEOSGeometry*> parts;
    for (const AcDbPolyline& w : wells) parts.push_back(polygon(w));
    wells_ = GEOSGeom_createCollection_r(h_, GEOS_MULTIPOLYGON, parts.data(), static_cast<unsigned>(parts.size()));
  }
  ~BareNetArea() {
    GEOSGeom_destroy_r(h_, area_);
    GEOSGeom_destroy_r(h_, wells_);
    GEOS_finish_r(h_);
  }
  double operator()() const {
    GEOSGeometry* u = GEOSUnaryUnion_r(h_, wells_);
    GEOSGeometry* d = GEOSDifference_r(h_, area_, u);
    double a = 0;
    GEOSArea_r(h_, d, &a);
    GEOSGeom_destroy_r(h_, d);
    GEOSGeom_destroy_r(h_, u);
    return a;
  }

 private:
  // Straight-sided outlines only.
  GEOSGeometry* polygon(const AcDbPolyline& pl) const {
    const unsigned n = pl.numVerts();
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h_, n + 1, 2);
    for (unsigned i = 0; i <= n; ++i) {
      AcGePoint2d p;
      pl.getPointAt(i % n, p);
      GEOSCoordSeq_setXY_r(h_, seq, i, p.x, p.y);
    }
    return GEOSGeom_createPolygon_r(h_, GEOSGeom_createLinearRing_r(h_, seq), nullptr, 0);
  }
  GEOSContextHandle_t h_;
  GEOSGeometry* area_ = nullptr;
  GEOSGeometry* wells_ = nullptr;
};

// Both figures are compared after the run: the benchmark fails when they differ.
void netAreaBeside(benchmark::State& state, const AcDbPolyline& area, const std::vector<AcDbPolyline>& wells) {
  Floor floor(area, wells);
  BareNetArea bare(area, wells);
  double net = 0, bareNet = 0;
  benchside::sideBySide(
      state,
      [&] {
        double gross = 0;
        CCompLogicTarvel::Instance()->CalJZMJ(gross, net);
      },
      [&] {
        bareNet = bare();
      });
  if (std::fabs(net * 1e6 - bareNet) > 1e-6 * bareNet) {
    std::fprintf(stderr, "net areas: %.6f and bare %.6f mm2\n", net * 1e6, bareNet);
    state.SkipWithError("the net areas differ");
  }
  state.SetComplexityN(static_cast<int64_t>(wells.size()));
}

// One rectangle holding n wells of 1 m x 1 m on a 2 m grid.
void BM_CalJZMJManyWells(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  int side = 1;
  while (side * side < n) ++side;
  std::vector<AcDbPolyline> wells;
  for (int i = 0; i < n; ++i) {
    const double x = 500.0 + (i % side) * 2000.0, y = 500.0 + (i / side) * 2000.0;
    wells.push_back(rect(x, y, x + 1000, y + 1000));
  }
  netAreaBeside(state, rect(0, 0, side * 2000.0, side * 2000.0), wells);
}
BENCHMARK(BM_CalJZMJManyWells)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity()
    ->MinTime(0.5);

// A round outline of n vertices with 300 wells across its edge.
void BM_CalJZMJWellsOnTheEdge(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const double radius = 100000.0, pi = 3.14159265358979323846;
  AcDbPolyline outline;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * pi * i / n;
    outline.addVertexAt(i, AcGePoint2d(radius * std::cos(t), radius * std::sin(t)));
  }
  outline.setClosed(true);
  std::vector<AcDbPolyline> wells;
  for (int k = 0; k < 300; ++k) {
    const double t = 2 * pi * (k + 0.5) / 300;
    const double x = radius * std::cos(t), y = radius * std::sin(t);
    wells.push_back(rect(x - 400, y - 400, x + 400, y + 400));
  }
  netAreaBeside(state, outline, wells);
}
BENCHMARK(BM_CalJZMJWellsOnTheEdge)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
