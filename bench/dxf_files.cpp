// Drawing files on whole floors: writing a drawing as DXF text and reading it
// back, for drawings of 1,000 to 30,000 entities (lines, polylines with arcs
// and widths, aprons of the entity library, every tenth with xdata).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/dxf/DxfReader.h"
#include "arx/dxf/DxfWriter.h"
#include "entities/KwEntities.h"

namespace {

std::unique_ptr<AcDbDatabase> floorOf(int entities) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  // Xdata has to name a registered application, and acdbRegApp acts on the working database, so
  // both calls come before the first setXData.
  acdbRegApp(L"WELL");
  AcDbBlockTableRecord* ms = nullptr;
  acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
  // Pairs of group code and value, ended by 0: 1001 is the application name, 1000 a string, 1040 a
  // real. One chain serves the whole loop and is released after it.
  resbuf* xd = acutBuildList(1001, L"WELL", 1000, L"KW_散水", 1040, 120.0, 0);
  for (int i = 0; i < entities; ++i) {
    double x = (i % 100) * 1000.0, y = (i / 100) * 1000.0;
    AcDbEntity* e = nullptr;
    switch (i % 3) {
      case 0:
        e = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 600, y + 300, 0));
        break;
      case 1: {
        auto* p = new AcDbPolyline;
        p->addVertexAt(0, AcGePoint2d(x, y), 0.0, 0, 0);
        // Bulge and widths hold from this vertex to the next, so only the right side is an arc and
        // has a width of 10.
        p->addVertexAt(1, AcGePoint2d(x + 500, y), 0.4, 10, 10);
        p->addVertexAt(2, AcGePoint2d(x + 500, y + 500), 0.0, 0, 0);
        p->addVertexAt(3, AcGePoint2d(x, y + 500), 0.0, 0, 0);
        p->setClosed(true);
        e = p;
        break;
      }
      default: {
        auto* ss = new CKwAcSS;
        AcDbPolyline centre;
        centre.addVertexAt(0, AcGePoint2d(x, y));
        centre.addVertexAt(1, AcGePoint2d(x + 800, y), 0.2);
        centre.addVertexAt(2, AcGePoint2d(x + 800, y + 700));
        ss->SetPolyCent(centre);
        ss->setWidth(600);
        ss->SetLeftWidth(300);
        e = ss;
        break;
      }
    }
    // 10 and 3 share no factor, so the xdata falls on each kind in turn: entity 0 is a line, 10 a
    // polyline, 20 an apron.
    if (i % 10 == 0) e->setXData(xd);
    AcDbObjectId id;
    ms->appendAcDbEntity(id, e);
    e->close();
  }
  acutRelRb(xd);
  ms->close();
  // The host services would otherwise keep pointing at a drawing whose life ends with the caller's
  // unique_ptr.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return db;
}

void BM_WriteDxf(benchmark::State& state) {
  auto db = floorOf(static_cast<int>(state.range(0)));
  std::string text;
  std::wstring error;
  for (auto _ : state) {
    if (!tarvel::dxf::writeDxfText(db.get(), text, error)) state.SkipWithError("the drawing was not written");
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // text holds the output of the last pass; the drawing does not change between passes, so its
  // size stands for each of them.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}

void BM_ReadDxf(benchmark::State& state) {
  auto db = floorOf(static_cast<int>(state.range(0)));
  std::string text;
  std::wstring error;
  // Written once before the loop, so the time leaves out the writing.
  tarvel::dxf::writeDxfText(db.get(), text, error);
  for (auto _ : state) {
    // back is destroyed at the end of the pass, so freeing the drawing is timed along with reading
    // it.
    std::unique_ptr<AcDbDatabase> back = tarvel::dxf::readDxfText(text, error);
    if (!back) state.SkipWithError("the drawing was not read");
    benchmark::DoNotOptimize(back.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}

// Complexity() fits the times against the N set by SetComplexityN, here the number of entities.
BENCHMARK(BM_WriteDxf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ReadDxf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
