// The whole-drawing overlap report on drawings of 1,000 to 100,000
// components (a third each railings, copings and area components; every
// tenth of a kind laid over its neighbour), beside a bare spatial-index pass
// over the same outlines: build an R-tree of their extents, query each extent,
// and run one exact predicate (the outlines cover or cross each other; for
// lines, two borders run along each other) on the candidates. The report reads every
// entity from the drawing and runs the full pair tests, so its time over the
// bare pass is what it costs beyond finding the candidates.
//
//   build/bench/bench_overlap_report
//   build/bench/bench_overlap_report --benchmark_filter=/10000
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <iterator>
#include <string>
#include <vector>

#include "WorkingDrawing.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/KwFunGeo.h"
#include "entities/KwEntities.h"
#include "geometry/AreaOpr.h"
#include "geometry/GeArea.h"
#include "logic/CheckRepeatGJ.h"
#include "operations/TarvelOpBase.h"
#include "project/AccessProject.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Entry = std::pair<Box, int>;

AcDbPolyline polyOf(std::initializer_list<std::pair<double, double>> pts, bool closed) {
  AcDbPolyline p;
  unsigned int i = 0;
  for (const auto& [x, y] : pts) p.addVertexAt(i++, AcGePoint2d(x, y));
  p.setClosed(closed);
  return p;
}

// A drawing of `count` components on an in-memory project, with the
// module's operations registered, for the life of one benchmark.
class Building : public benchdrawing::WorkingDrawing {
 public:
  explicit Building(int count) {
    CreateTarvelOperations();
    const int floorId = CVxComponentManager::Instance()->GetCurFloorID();
    int areaCom = -1, railCom = -1, copingCom = -1;
    CAccessProject_ComponentsTable().GetComIdFloorComType(floorId, 903, areaCom);
    CAccessProject_ComponentsTable().GetComIdFloorComType(floorId, 803, railCom);
    CAccessProject_ComponentsTable().GetComIdFloorComType(floorId, 813, copingCom);
    for (int i = 0; i < count; ++i) {
      const int kind = i % 3, cell = i / 3;
      // Every tenth of a kind lies 300 along from its neighbour's place.
      const int place = cell % 10 == 9 ? cell - 1 : cell;
      const double x = (place % 200) * 1500.0 + (cell % 10 == 9 ? 300.0 : 0.0), y = (place / 200) * 2500.0;
      if (kind == 0) {
        auto* area = new CKwAcAreaCom();
        area->SetComId(areaCom);
        area->SetBound(polyOf({{x, y}, {x + 1000, y}, {x + 1000, y + 1000}, {x, y + 1000}}, true));
        append(area);
        areas_.push_back(polyOf({{x, y}, {x + 1000, y}, {x + 1000, y + 1000}, {x, y + 1000}}, true));
      } else {
        CKwAcMultiLineEnt* line = nullptr;
        AcDbPolyline cent;
        if (kind == 1) {
          auto* rail = new CKwAcRailing();
          rail->SetComId(railCom);
          line = rail;
          cent = polyOf({{x, y + 1200}, {x + 1400, y + 1200}}, false);
        } else {
          auto* coping = new CKwAcYaDing();
          coping->SetComId(copingCom);
          line = coping;
          cent = polyOf({{x, y + 1400}, {x + 1400, y + 1400}, {x + 1400, y + 2300}}, false);
        }
        line->SetPolyCent(cent);
        line->setWidth(100);
        line->SetLeftWidth(50);
        append(line);
        CArray<CGeBorder> borders;
        AreaOpr::GetBorderFrom(cent, borders);
        (kind == 1 ? rails_ : copings_).push_back(borders);
      }
    }
  }
  ~Building() { ReleaseTarvelOperations(); }

  const std::vector<AcDbPolyline>& areas() const { return areas_; }
  const std::vector<CArray<CGeBorder>>& rails() const { return rails_; }
  const std::vector<CArray<CGeBorder>>& copings() const { return copings_; }

 private:
  std::vector<AcDbPolyline> areas_;
  std::vector<CArray<CGeBorder>> rails_, copings_;
};

Box boxOf(const AcDbExtents& e, double grow) {
  return Box(Point(e.minPoint().x - grow, e.minPoint().y - grow), Point(e.maxPoint().x + grow, e.maxPoint().y + grow));
}

// Build the index over the boxes, query each one, and call `exact` on every
// later candidate; the number of pairs it accepts.
template <class Exact>
size_t indexPass(const std::vector<Box>& boxes, Exact&& exact) {
  std::vector<Entry> entries;
  entries.reserve(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) entries.emplace_back(boxes[i], static_cast<int>(i));
  const bgi::rtree<Entry, bgi::quadratic<16>> tree(entries.begin(), entries.end());
  size_t found = 0;
  std::vector<Entry> hits;
  for (const Entry& e : entries) {
    hits.clear();
    tree.query(bgi::intersects(e.first), std::back_inserter(hits));
    for (const Entry& h : hits)
      if (h.second > e.second && exact(e.second, h.second)) ++found;
  }
  return found;
}

size_t bareIndexPass(const Building& b) {
  size_t found = 0;
  // Areas: the outlines cover or cross each other.
  {
    std::vector<CGeArea> areas(b.areas().size());
    std::vector<Box> boxes;
    for (size_t i = 0; i < areas.size(); ++i) {
      areas[i].ResignFrom(b.areas()[i]);
      AcDbExtents e;
      b.areas()[i].getGeomExtents(e);
      boxes.push_back(boxOf(e, 1.0));
    }
    found += indexPass(boxes, [&](int i, int j) {
      if (areas[i].IsCover(areas[j], 1e-6) == 1 || areas[j].IsCover(areas[i], 1e-6) == 1) return true;
      AcGePoint3dArray pts;
      b.areas()[i].intersectWith(&b.areas()[j], AcDb::kOnBothOperands, pts);
      return !pts.isEmpty();
    });
  }
  // Lines: some borders run along each other.
  for (const auto* lines : {&b.rails(), &b.copings()}) {
    std::vector<Box> boxes;
    for (const auto& borders : *lines) {
      AcDbExtents e;
      for (int k = 0; k < borders.GetSize(); ++k) {
        e.addPoint(borders[k].GetPointBegin());
        e.addPoint(borders[k].GetPointEnd());
      }
      boxes.push_back(boxOf(e, 1.0));
    }
    found += indexPass(boxes, [&](int i, int j) {
      const auto& a = (*lines)[i];
      const auto& c = (*lines)[j];
      AcGePoint3d pt;
      for (int p = 0; p < a.GetSize(); ++p)
        for (int q = 0; q < c.GetSize(); ++q)
          if (int kind = -1; a[p].IntersectWith(c[q], kind, pt, 1.0) && kind == 0) return true;
      return false;
    });
  }
  return found;
}

void BM_GetTVOCRepeat(benchmark::State& state) {
  Building building(static_cast<int>(state.range(0)));
  size_t reports = 0;
  for (auto _ : state) {
    std::vector<VxPubFun::ErrorInfo> report;
    CCheckRepeatGJ::Instance()->GetTVOCRepeat(report);
    reports = report.size();
    benchmark::DoNotOptimize(report.data());
  }
  state.counters["reports"] = static_cast<double>(reports);
  state.SetComplexityN(state.range(0));
}

void BM_BareIndexPass(benchmark::State& state) {
  Building building(static_cast<int>(state.range(0)));
  size_t found = 0;
  for (auto _ : state) {
    found = bareIndexPass(building);
    benchmark::DoNotOptimize(found);
  }
  state.counters["pairs"] = static_cast<double>(found);
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_GetTVOCRepeat)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BareIndexPass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
