// The kernel's whole-drawing services on drawings of 1,000 to 100,000
// entities: listings by class and by operation type, plan queries, the
// repeat check and the axis alignment. Each query works through the
// drawing database's per-class lists and spatial index, so its cost follows
// what it finds or what lies near the entities it is given; the drawings
// hold the same 100 rafts, the same probe area and the same new components
// whatever their size.
//
//   build/bench/bench_kernel_queries
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "Shapes.h"

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "entities/KwEntities.h"
#include "kernel/check/CheckRepeat.h"
#include "kernel/check/CorrectByAxis.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "kernel/vxpub/VxPubFun.h"
#include "project/ProjectDatabase.h"
#include "siblings/AxisExport.h"
#include "siblings/SiblingOps.h"

namespace {

constexpr double kCell = 1000.0;
constexpr int kRafts = 100;
constexpr int kApronType = 38;

using benchshapes::rect;

AcDbPolyline segment(double x0, double y0, double x1, double y1) {
  AcDbPolyline p;
  p.addVertexAt(0, AcGePoint2d(x0, y0));
  p.addVertexAt(1, AcGePoint2d(x1, y1));
  return p;
}

// The apron kind as an operation of the framework.
class ApronOp : public CCusLinetypeOpBase {
 public:
  int IsOwnEnt(const AcDbObjectId& id) override {
    const AcRxClass* c = id.isValid() ? id.objectClass() : nullptr;
    return c != nullptr && c->isDerivedFrom(CKwAcSS::desc());
  }
  int GetEntFilter(resbuf*& filter) override { return CKwAcSS::GetFilterForSS(filter); }
};

// A drawing of n entities on a square grid of cells, one entity a cell:
// aprons, pits, ramps and plain lines in turn; 100 cells spread over the
// drawing hold rafts instead. An axis grid runs along every tenth cell line.
struct Drawing {
  std::unique_ptr<AcDbDatabase> db;
  int side = 0;
  AcDbObjectIdArray pits;
  AcDbObjectIdArray rafts;
};

AcDbObjectId add(AcDbDatabase* db, AcDbEntity* ent) {
  AcDbObjectId id;
  if (!VxPubFun::AppendToDb(ent, id, db)) delete ent;
  return id;
}

Drawing& drawing(int n) {
  static std::map<int, Drawing> made;
  auto it = made.find(n);
  if (it != made.end()) return it->second;
  Drawing& d = made[n];
  d.db = std::make_unique<AcDbDatabase>(true);
  d.side = 1;
  while (d.side * d.side < n) ++d.side;
  for (int i = 0; i < n; ++i) {
    int cx = i % d.side, cy = i / d.side;
    double x = cx * kCell, y = cy * kCell;
    bool raftCell = i % (n / kRafts) == n / kRafts / 2 && d.rafts.length() < kRafts;
    if (raftCell) {
      auto* raft = new CKwAcMtjc;
      raft->SetBound(rect(x + 100, y + 100, x + 900, y + 900));
      d.rafts.append(add(d.db.get(), raft));
      continue;
    }
    switch (i % 4) {
      case 0: {
        auto* ss = new CKwAcSS;
        ss->SetPolyCent(segment(x + 100, y + 500, x + 900, y + 500));
        ss->setWidth(200);
        ss->SetLeftWidth(100);
        add(d.db.get(), ss);
        break;
      }
      case 1: {
        auto* pit = new CKwAcPitOfWell;
        pit->SetBound(rect(x + 200, y + 200, x + 700, y + 700));
        d.pits.append(add(d.db.get(), pit));
        break;
      }
      case 2: {
        auto* ramp = new CKwAcPD;
        ramp->SetInsertPt(AcGePoint3d(x + 500, y + 500, 0));
        add(d.db.get(), ramp);
        break;
      }
      default:
        add(d.db.get(), new AcDbLine(AcGePoint3d(x + 100, y + 100, 0), AcGePoint3d(x + 900, y + 800, 0)));
    }
  }
  std::vector<double> spacing(static_cast<size_t>(d.side / 10 + 1), 10 * kCell);
  AcDbObjectIdArray axes;
  CAxisExport::CreateAxisGrid(AcGePoint3d(0, 0, 0), spacing, spacing, 500.0, axes, d.db.get());
  return d;
}

struct Session {
  Session() {
    std::wstring error;
    CProjectDatabase::OpenInMemory(error);
    tarvel::siblings::RegisterSiblingOperations();
    CRegistOpSingle::RegistMe(kApronType, &aprons);
  }
  ApronOp aprons;
};
Session& session() {
  static Session s;
  return s;
}

void setup(benchmark::State& state, Drawing*& d) {
  session();
  d = &drawing(static_cast<int>(state.range(0)));
  acdbHostApplicationServices()->setWorkingDatabase(d->db.get());
}

void BM_GetObjsOfKey_Class(benchmark::State& state) {
  Drawing* d = nullptr;
  setup(state, d);
  for (auto _ : state) {
    AcDbObjectIdArray ids;
    VxPubFun::GetObjsOfKey(d->db.get(), CKwAcMtjc::desc(), ids);
    benchmark::DoNotOptimize(ids.length());
  }
}
BENCHMARK(BM_GetObjsOfKey_Class)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_GetObjsOfKey_OpType(benchmark::State& state) {
  Drawing* d = nullptr;
  setup(state, d);
  for (auto _ : state) {
    AcDbObjectIdArray ids;
    VxPubFun::GetObjsOfKey(d->db.get(), static_cast<int>(CRegistOpSingle::OP_RAFT), ids);
    benchmark::DoNotOptimize(ids.length());
  }
}
BENCHMARK(BM_GetObjsOfKey_OpType)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Every custom entity: what it finds grows with the drawing.
void BM_GetAllCustomEnt(benchmark::State& state) {
  Drawing* d = nullptr;
  setup(state, d);
  for (auto _ : state) {
    AcDbObjectIdArray ids;
    VxPubFun::GetAllCustomEnt(d->db.get(), ids);
    benchmark::DoNotOptimize(ids.length());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GetAllCustomEnt)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A probe of 3 x 3 cells around the first raft against the rafts (a fixed list).
void BM_GetObjIn_Rafts(benchmark::State& state) {
  Drawing* d = nullptr;
  setup(state, d);
  AcDbExtents first;
  d->db->indexedExtents(d->rafts[0], first);
  AcGePoint3d c((first.minPoint().x + first.maxPoint().x) / 2, (first.minPoint().y + first.maxPoint().y) / 2, 0);
  AcDbPolyline probe = rect(c.x - 1.5 * kCell, c.y - 1.5 * kCell, c.x + 1.5 * kCell, c.y + 1.5 * kCell);
  for (auto _ : state) {
    AcDbObjectIdArray found;
    VxPubFun::GetObjIn(probe, d->rafts, found, 0.0);
    benchmark::DoNotOptimize(found.length());
  }
}
BENCHMARK(BM_GetObjIn_Rafts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same probe against every pit of the drawing: the candidate list grows
// with the drawing (it is read once), what is compared does not.
void BM_GetObjIn_AllPits(benchmark::State& state) {
  Drawing* d = nullptr;
  setup(state, d);
  AcDbPolyline probe = rect(0, 0, 3 * kCell, 3 * kCell);
  for (auto _ : state) {
    AcDbObjectIdArray found;
    VxPubFun::GetObjIn(probe, d->pits, found, 0.0);
    benchmark::DoNotOptimize(found.length());
  }
}
BENCHMARK(BM_GetObjIn_AllPits)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Ten polygons (the rafts) at once against every pit.
void BM_GetObjIn_PerPolygon(benchmark::State& state) {
  Drawing* d = nullptr;
  setup(state, d);
  AcDbObjectIdArray polygons;
  for (int i = 0; i < 10; ++i) polygons.append(d->rafts[i]);
  for (auto _ : state) {
    VxPubFun::ObjInMap found;
    VxPubFun::GetObjIn(polygons, d->pits, found, -5.0);
    benchmark::DoNotOptimize(found.GetSize());
  }
}
BENCHMARK(BM_GetObjIn_PerPolygon)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A new apron on top of an old one, checked (reporting only) against the
// aprons of the drawing.
void BM_CheckRepeat_NewApron(benchmark::State& state) {
  Drawing* d = nullptr;
  setup(state, d);
  auto* ss = new CKwAcSS;
  ss->SetPolyCent(segment(100, 500, 900, 500));
  ss->setWidth(200);
  ss->SetLeftWidth(100);
  AcDbObjectIdArray mine;
  mine.append(add(d->db.get(), ss));
  for (auto _ : state) {
    CCheckRepeat check;
    check.SetLineBoundStyle(1);
    benchmark::DoNotOptimize(check.CheckMLineRepeat(kApronType, mine, 0, 0));
  }
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, mine[0], AcDb::kForWrite) == Acad::eOk) {
    obj->erase();
    obj->close();
  }
}
BENCHMARK(BM_CheckRepeat_NewApron)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Ten new ramps, each 3 from an axis line, aligned (and put back).
void BM_AlignByAxis_TenRamps(benchmark::State& state) {
  Drawing* d = nullptr;
  setup(state, d);
  AcDbObjectIdArray ramps;
  for (int i = 0; i < 10; ++i) {
    auto* ramp = new CKwAcPD;
    ramp->SetInsertPt(AcGePoint3d(10 * kCell + 3, i * kCell + 250, 0));
    ramps.append(add(d->db.get(), ramp));
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(CCorrectByAxis::AlignByAxis(d->db.get(), ramps));
    state.PauseTiming();
    for (int i = 0; i < ramps.length(); ++i) {
      CKwAcPD* ramp = nullptr;
      if (acdbOpenObject(ramp, ramps[i], AcDb::kForWrite) == Acad::eOk) {
        ramp->SetInsertPt(AcGePoint3d(10 * kCell + 3, i * kCell + 250, 0));
        ramp->close();
      }
    }
    state.ResumeTiming();
  }
  for (int i = 0; i < ramps.length(); ++i) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, ramps[i], AcDb::kForWrite) == Acad::eOk) {
      obj->erase();
      obj->close();
    }
  }
}
BENCHMARK(BM_AlignByAxis_TenRamps)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
