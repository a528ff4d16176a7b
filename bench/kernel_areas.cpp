// The kernel's region analysis on growing inputs: closed areas and unions of
// lines and areas, and splitting an area by many cutters. The cost must grow
// with the input (about n log n), not with the pairs of inputs.
//
//   build/bench/bench_kernel_areas --benchmark_filter=Large
#include <benchmark/benchmark.h>

#include "Shapes.h"

#include "geometry/AreaOpr.h"
#include "kernel/area/AreaOprFast.h"

namespace {

AcDbPolyline square(double x, double y, double size) { return benchshapes::rect(x, y, x + size, y + size); }

// Rows of squares of side 15 on a pitch of 10 (each overlaps its neighbours),
// in blocks of 8 x 8 that stand apart: count squares in count / 64 regions.
std::vector<AcDbPolyline> squares(int count) {
  std::vector<AcDbPolyline> out;
  for (int i = 0; static_cast<int>(out.size()) < count; ++i) {
    int block = i / 64, cell = i % 64;
    double bx = (block % 64) * 200.0, by = (block / 64) * 200.0;
    out.push_back(square(bx + (cell % 8) * 10.0, by + (cell / 8) * 10.0, 15.0));
  }
  return out;
}

void BM_AnalyseAreasLarge_Borders(benchmark::State& state) {
  CArray<CGeBorder> borders;
  for (const AcDbPolyline& p : squares(static_cast<int>(state.range(0)))) {
    CArray<CGeBorder> own;
    AreaOpr::GetBorderFrom(p, own);
    borders.Append(own);
  }
  for (auto _ : state) {
    CArray<CGeArea> areas;
    CAreaOprFast::AnalyseAreas_Large(borders, areas, 0);
    benchmark::DoNotOptimize(areas.GetSize());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnalyseAreasLarge_Borders)->RangeMultiplier(4)->Range(64, 16384)->Unit(benchmark::kMillisecond)->Complexity();

void BM_AnalyseAreasLarge_Areas(benchmark::State& state) {
  CArray<CGeArea> inputs;
  for (const AcDbPolyline& p : squares(static_cast<int>(state.range(0)))) inputs.Add(CGeArea(p));
  for (auto _ : state) {
    CArray<CGeArea> areas;
    CAreaOprFast::AnalyseAreas_Large(inputs, areas, 0);
    benchmark::DoNotOptimize(areas.GetSize());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnalyseAreasLarge_Areas)->RangeMultiplier(4)->Range(64, 16384)->Unit(benchmark::kMillisecond)->Complexity();

void BM_AnalyseAreas_Faces(benchmark::State& state) {
  CArray<CGeBorder> borders;
  for (const AcDbPolyline& p : squares(static_cast<int>(state.range(0)))) {
    CArray<CGeBorder> own;
    AreaOpr::GetBorderFrom(p, own);
    borders.Append(own);
  }
  for (auto _ : state) {
    CArray<CGeArea> areas;
    CAreaOprFast::AnalyseAreas(borders, areas, 0);
    benchmark::DoNotOptimize(areas.GetSize());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnalyseAreas_Faces)->RangeMultiplier(4)->Range(64, 4096)->Unit(benchmark::kMillisecond)->Complexity();

// A floor outline split by a grid of narrow bands.
void BM_SplitArea_Bands(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  AcDbPolyline floor = square(0, 0, 100.0 * n);
  std::vector<AcDbPolyline> bands;
  for (int i = 1; i < n; ++i) {
    bands.push_back(square(0, 0, 1));
    AcDbPolyline& b = bands.back();
    b.setPointAt(0, AcGePoint2d(100.0 * i - 5, -10));
    b.setPointAt(1, AcGePoint2d(100.0 * i + 5, -10));
    b.setPointAt(2, AcGePoint2d(100.0 * i + 5, 100.0 * n + 10));
    b.setPointAt(3, AcGePoint2d(100.0 * i - 5, 100.0 * n + 10));
  }
  CArray<AcDbPolyline*> cutters;
  for (AcDbPolyline& b : bands) cutters.Add(&b);
  for (auto _ : state) {
    CArray<CGeArea> pieces;
    CAreaOprFast::SplitArea(floor, cutters, pieces, 1);
    benchmark::DoNotOptimize(pieces.GetSize());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_SplitArea_Bands)->RangeMultiplier(4)->Range(4, 1024)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
