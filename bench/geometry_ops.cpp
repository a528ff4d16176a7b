// Region subtraction and polygon offsets on outlines of 10 to 10,000 vertices.
//
// The outlines are toothed rings: n vertices alternating between two radii,
// so half their corners are concave, as on a real building's outline; the
// "arcs" variants bend every fourth edge. A well (a circle) lies across the
// outline, partly outside, as the building-area computation meets it. The
// offsets that must trim their result run on castellated outlines: a long
// rectangle whose top has slots as wide as the merlons between them.
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "SideBySide.h"
#include "arx/db/AcDbRegion.h"
#include "geometry/KwPoly.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

AcDbPolyline toothed(int n, double radius, double depth, bool arcs) {
  AcDbPolyline pl;
  for (int i = 0; i < n; ++i) {
    double a = 2 * kPi * i / n;
    double r = i % 2 ? radius - depth : radius;
    double bulge = arcs && i % 4 == 0 ? 0.2 : 0.0;
    pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(r * std::cos(a), r * std::sin(a)), bulge, 0.0, 0.0);
  }
  pl.setClosed(true);
  return pl;
}

std::unique_ptr<AcDbRegion> regionOf(AcDbCurve* curve) {
  AcDbVoidPtrArray in, out;
  in.append(curve);
  if (AcDbRegion::createFromCurves(in, out) != Acad::eOk || out.length() != 1) return nullptr;
  return std::unique_ptr<AcDbRegion>(static_cast<AcDbRegion*>(out[0]));
}

double spacing(int n, double radius) { return 2 * kPi * radius / n; }

// About n vertices: 4 corners and (n - 4) / 4 slots of width s and depth 3s (at most half the height) in the top.
AcDbPolyline castellated(int n, double& slot) {
  const int k = std::max(1, (n - 4) / 4);
  const double width = 100000, height = 20000, pitch = width / k;
  slot = pitch / 2;
  const double depth = std::min(3 * slot, height / 2);
  AcDbPolyline pl;
  unsigned v = 0;
  auto add = [&](double x, double y) { pl.addVertexAt(v++, AcGePoint2d(x, y), 0.0, 0.0, 0.0); };
  add(0, 0);
  add(width, 0);
  add(width, height);
  for (int j = k - 1; j >= 0; --j) {
    double x = j * pitch + pitch / 4;
    add(x + slot, height);
    add(x + slot, height - depth);
    add(x, height - depth);
    add(x, height);
  }
  add(0, height);
  pl.setClosed(true);
  return pl;
}

void subtract(benchmark::State& state, bool arcs) {
  const int n = static_cast<int>(state.range(0));
  const double radius = 50000;
  AcDbPolyline outline = toothed(n, radius, 0.1 * spacing(n, radius), arcs);
  AcDbCircle wellCircle(AcGePoint3d(radius, 0, 0), AcGeVector3d::kZAxis, 3000);
  std::unique_ptr<AcDbRegion> building = regionOf(&outline), well = regionOf(&wellCircle);
  if (!building || !well) {
    state.SkipWithError("regions not made");
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<AcDbRegion> b(static_cast<AcDbRegion*>(building->clone()));
    std::unique_ptr<AcDbRegion> w(static_cast<AcDbRegion*>(well->clone()));
    if (b->booleanOper(AcDb::kBoolSubtract, w.get()) != Acad::eOk) {
      state.SkipWithError("subtraction failed");
      return;
    }
    double area = 0;
    b->getArea(area);
    benchmark::DoNotOptimize(area);
  }
  state.SetComplexityN(n);
}

void BM_RegionSubtract(benchmark::State& state) { subtract(state, false); }
void BM_RegionSubtractArcs(benchmark::State& state) { subtract(state, true); }

// Shallow teeth moved by a fiftieth of the spacing of the vertices keep every
// edge: the moved outline is taken as computed.
void offset(benchmark::State& state, double moved, bool arcs) {
  const int n = static_cast<int>(state.range(0));
  const double radius = 50000, step = spacing(n, radius);
  AcDbPolyline outline = toothed(n, radius, 0.1 * step, arcs);
  for (auto _ : state) {
    AcDbPolyline out;
    if (KwPoly::MoveSimplePoly_Spec(outline, moved * step, out) != 1) {
      state.SkipWithError("offset failed");
      return;
    }
    benchmark::DoNotOptimize(out.numVerts());
  }
  state.SetComplexityN(n);
}

// Castellations moved by three quarters of a slot (at most a fifth of the
// height): outward the slots close, inward the merlons vanish, so the result
// is trimmed. Beside it GEOS buffers the same outline by the same distance
// with mitred corners (see SideBySide.h for the ratio).
void trimmedOffset(benchmark::State& state, double sense) {
  const int n = static_cast<int>(state.range(0));
  double slot = 0;
  AcDbPolyline outline = castellated(n, slot);
  const double d = sense * std::min(0.75 * slot, 4000.0);
  GEOSContextHandle_t h = GEOS_init_r();
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, outline.numVerts() + 1, 2);
  for (unsigned i = 0; i <= outline.numVerts(); ++i) {
    AcGePoint2d p;
    outline.getPointAt(i % outline.numVerts(), p);
    GEOSCoordSeq_setXY_r(h, seq, i, p.x, p.y);
  }
  GEOSGeometry* bare = GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, seq), nullptr, 0);
  bool failed = false;
  double ours = 0, reference = 0;
  benchside::sideBySide(
      state,
      [&] {
        AcDbPolyline out;
        failed = failed || KwPoly::MoveSimplePoly_Spec(outline, d, out) != 1;
        out.getArea(ours);
      },
      [&] {
        GEOSGeometry* b = GEOSBufferWithStyle_r(h, bare, d, 8, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 10.0);
        GEOSArea_r(h, b, &reference);
        GEOSGeom_destroy_r(h, b);
      });
  GEOSGeom_destroy_r(h, bare);
  GEOS_finish_r(h);
  if (failed) state.SkipWithError("offset failed");
  if (std::fabs(ours - reference) > 1e-6 * reference) state.SkipWithError("the areas differ");
  state.SetComplexityN(n);
}

void BM_OffsetOutward(benchmark::State& state) { offset(state, 0.02, false); }
void BM_OffsetInward(benchmark::State& state) { offset(state, -0.02, false); }
void BM_OffsetOutwardArcs(benchmark::State& state) { offset(state, 0.02, true); }
void BM_OffsetOutwardClosingSlots(benchmark::State& state) { trimmedOffset(state, 1.0); }
void BM_OffsetInwardDroppingMerlons(benchmark::State& state) { trimmedOffset(state, -1.0); }

}  // namespace

BENCHMARK(BM_RegionSubtract)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_RegionSubtractArcs)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_OffsetOutward)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_OffsetInward)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_OffsetOutwardArcs)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_OffsetOutwardClosingSlots)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_OffsetInwardDroppingMerlons)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
