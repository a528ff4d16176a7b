#pragma once
// Set-up shared by the operation tests: an in-memory project and a fresh
// drawing per test, components of any class made straight through the entity
// library, and the module's singletons released after every test so that each
// test starts from none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arx/db/AcDbLine.h"
#include "base/arxbase/KwFunEnt.h"
#include "common/GenCommandTarvel.h"
#include "entities/KwEntities.h"
#include "operations/TarvelOpBase.h"
#include "support/DrawingTest.h"

namespace opstest {

// One row of a table of kinds: the kind's operation object, its entity class
// and the component type of the component its entity is made with.
struct OpKindCase {
  const char* name;
  std::function<CGjOp*()> op;
  AcRxClass* (*desc)();
  short comType;
};

using testsupport::V;

class OpsTest : public testsupport::ProjectInputTest {
 protected:
  void TearDown() override {
    ReleaseTarvelOperations();
    DeletePubFunTarvel();
    testsupport::ProjectInputTest::TearDown();
  }

  // A component of class `desc` with component `comId` (none when -1): a point
  // kind inserted at (100, 200), a line kind along three vertices, an area kind
  // on a 1000 x 500 rectangle. Appended and closed.
  AcDbObjectId makeWithCom(AcRxClass* (*desc)(), int comId) {
    auto* ent = CKwAcEntity::cast(desc()->create());
    EXPECT_NE(ent, nullptr);
    if (!ent) return AcDbObjectId();
    if (comId >= 0) {
      EXPECT_TRUE(ent->SetComId(comId)) << desc()->name() << " takes " << comId;
    }
    if (auto* dot = CKwAcDotEnt::cast(ent)) {
      EXPECT_TRUE(dot->SetInsertPt(AcGePoint3d(100, 200, 0)));
    } else if (auto* line = CKwAcLineEnt::cast(ent)) {
      EXPECT_TRUE(line->SetPolyCent(testsupport::polyline({{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}}, false)));
    } else if (auto* area = CKwAcAreaEnt::cast(ent)) {
      EXPECT_TRUE(area->SetBound(testsupport::rect(0, 0, 1000, 500)));
    }
    return testsupport::appendClosed(db, ent);
  }

  // The same with the seeded component of `comType`.
  AcDbObjectId make(AcRxClass* (*desc)(), short comType, int* comIdOut = nullptr) {
    int comId = testsupport::comOfType(comType);
    EXPECT_GE(comId, 0) << comType;
    if (comIdOut) *comIdOut = comId;
    return makeWithCom(desc, comId);
  }

  AcDbObjectId makeLine() { return testsupport::appendClosed(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))); }

  // A second component of a type on the current floor.
  int newComponent(short comType, const wchar_t* name) {
    int comId = -1;
    EXPECT_TRUE(CAccessProject_ComponentsTable().InsertGJ(comType, CVxComponentManager::Instance()->GetCurFloorID(),
                                                          name, comId));
    return comId;
  }

  // The component id the entity holds (-2 when it does not open).
  int comIdOf(const AcDbObjectId& id) {
    CKwAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return -2;
    int comId = ent->GetComId();
    ent->close();
    return comId;
  }

  // Puts the entity on a new locked layer, so it no longer opens for write.
  void lockEntity(const AcDbObjectId& id) {
    if (!lockedLayer_) {
      testsupport::addLayer(db, L"locked", false, true);
      lockedLayer_ = true;
    }
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(ent->setLayer(L"locked"), Acad::eOk);
    ent->close();
    ASSERT_NE(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk) << "the entity still opens for write";
  }

 private:
  bool lockedLayer_ = false;
};

}  // namespace opstest
