#pragma once
// Shared set-up of the strip, light-well, steps, ramp and user-component
// tests: an in-memory project, a fresh drawing, empty input, transcript and
// error log, answers queued as a script, and readers of the drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cls/ErrLog.h"
#include "entities/EntityTestSupport.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/io/HostIO.h"
#include "project/VxComponentManager.h"

namespace stripstest {

using enttest::poly;
using enttest::samePoly;
using enttest::V;

class StripsTest : public enttest::EntityTest {
 protected:
  void SetUp() override {
    enttest::EntityTest::SetUp();
    tarvel::inputQueue().clear();
    tarvel::inputQueue().setRefill(nullptr);
    tarvel::transcript().clear();
    CErrLog::Instance()->Clear();
  }
  void TearDown() override {
    tarvel::inputQueue().clear();
    enttest::EntityTest::TearDown();
  }

  static CCompLogicTarvel& logic() { return *CCompLogicTarvel::Instance(); }

  static void queue(const std::wstring& script) {
    std::vector<std::wstring> errors;
    tarvel::inputQueue().pushScript(script, L"test", &errors);
    ASSERT_TRUE(errors.empty()) << tarvel::toUtf8(errors.front());
  }
  static bool said(const std::wstring& part) { return tarvel::transcript().contains(part); }
  static size_t leftInQueue() { return tarvel::inputQueue().size(); }

  // The seeded component of a type, made current.
  int makeCurrent(short comType) {
    int comId = comOfType(comType);
    EXPECT_TRUE(CVxComponentManager::Instance()->SetCurComID(comId));
    return comId;
  }

  AcDbObjectId addPoly(const std::vector<V>& vs, bool closed = false) { return append(new AcDbPolyline(poly(vs, closed))); }

  // The non-erased entities of model space of a class (or derived), in order.
  AcDbObjectIdArray entitiesOf(AcRxClass* cls) { return testsupport::entitiesOf(db_, cls); }
  int entityCount() { return testsupport::entityCount(db_); }

  // Reads an entity of class T through `read`; false when it does not open.
  template <class T, class Read>
  bool with(const AcDbObjectId& id, Read read) {
    T* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk || !ent) return false;
    read(*ent);
    ent->close();
    return true;
  }
  bool isClosedPoly(const AcDbObjectId& id) {
    bool closed = false;
    EXPECT_TRUE(with<AcDbPolyline>(id, [&](AcDbPolyline& p) { closed = p.closed(); }));
    return closed;
  }
};

}  // namespace stripstest
