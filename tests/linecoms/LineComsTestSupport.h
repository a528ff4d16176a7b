#pragma once
// Shared set-up of the line-component and apron tests: an in-memory project
// with the seeded apron current, a fresh drawing, empty input, transcript,
// error log and message-box log, and readers of what is in the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arx/db/AcDbSymbolTable.h"
#include "base/cls/ErrLog.h"
#include "entities/EntityTestSupport.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/dialogs/MessageBox.h"
#include "mfc/io/HostIO.h"

namespace linecomtest {

using enttest::poly;
using enttest::V;

inline double lengthOf(const AcDbPolyline& p) {
  double end = 0.0, d = 0.0;
  p.getEndParam(end);
  p.getDistAtParam(end, d);
  return d;
}

class LineComTest : public enttest::EntityTest {
 protected:
  void SetUp() override {
    enttest::EntityTest::SetUp();
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    CErrLog::Instance()->Clear();
    tarvel::ui::clearMessageBoxLog();
    apron = comOfType(804);
    ASSERT_EQ(CComponentsContainer::SetComAttribute(apron, L"Width", L"800"), 1);
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(apron));
  }
  void TearDown() override {
    tarvel::inputQueue().clear();
    enttest::EntityTest::TearDown();
  }

  static CCompLogicTarvel& logic() { return *CCompLogicTarvel::Instance(); }

  AcDbObjectId addPoly(const std::vector<V>& vs, bool closed = false) { return append(new AcDbPolyline(poly(vs, closed))); }

  // The non-erased entities of model space of a class (or derived), in order.
  AcDbObjectIdArray entitiesOf(AcRxClass* cls) { return testsupport::entitiesOf(db_, cls); }
  int entityCount() { return testsupport::entityCount(db_); }

  // What an apron holds.
  struct Apron {
    AcDbPolyline cent;
    double width = -1, leftWidth = -1;
    int autoBuild = -1, comId = -1;
    CString name;
  };
  Apron apronOf(const AcDbObjectId& id) {
    Apron a;
    CKwAcSS* ss = nullptr;
    EXPECT_EQ(acdbOpenObject(ss, id, AcDb::kForRead), Acad::eOk);
    if (!ss) return a;
    ss->GetPolyCent(a.cent);
    a.width = ss->GetWidth();
    a.leftWidth = ss->GetLeftWidth();
    a.autoBuild = ss->IsAutoBuild();
    a.comId = ss->GetComId();
    a.name = ss->GetName();
    ss->close();
    return a;
  }
  std::vector<Apron> aprons() {
    std::vector<Apron> out;
    AcDbObjectIdArray ids = entitiesOf(CKwAcSS::desc());
    for (int i = 0; i < ids.length(); ++i) out.push_back(apronOf(ids[i]));
    return out;
  }
  double totalApronLength() {
    double total = 0;
    for (const Apron& a : aprons()) total += lengthOf(a.cent);
    return total;
  }

  int apron = -1;
};

}  // namespace linecomtest
