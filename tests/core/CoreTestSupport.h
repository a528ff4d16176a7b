#pragma once
// Shared set-up of the core tests: components of every shape made straight
// through the entity library (so the code under test is not used to build its
// own fixtures), layers, and open-state helpers.
#include <gtest/gtest.h>

#include <string>

#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"
#include "entities/EntityTestSupport.h"
#include "mfc/io/HostIO.h"

namespace coretest {

using enttest::poly;
using enttest::V;

// How a test component gets its shape.
enum class Shape { Dot, Line, Area };

class CoreTest : public enttest::EntityTest {
 protected:
  // The centre line of a line component.
  static AcDbPolyline centreOf(const AcDbObjectId& id) { return enttest::centreOf(id); }
  void SetUp() override {
    enttest::EntityTest::SetUp();
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
  }
  void TearDown() override {
    tarvel::inputQueue().clear();
    enttest::EntityTest::TearDown();
  }

  // A component of class `desc` with the seeded component of `comType`: a dot
  // kind at (100, 200), a line kind along `cent` (default: three vertices), an
  // area kind on a 1000 x 500 rectangle. Appended and closed.
  AcDbObjectId makeCom(AcRxClass* (*desc)(), short comType, Shape shape, int* comIdOut = nullptr,
                       const AcDbPolyline* cent = nullptr) {
    auto* ent = CKwAcEntity::cast(desc()->create());
    EXPECT_NE(ent, nullptr);
    if (!ent) return AcDbObjectId();
    int comId = comOfType(comType);
    EXPECT_TRUE(ent->SetComId(comId)) << comType;
    if (comIdOut) *comIdOut = comId;
    switch (shape) {
      case Shape::Dot:
        EXPECT_TRUE(CKwAcDotEnt::cast(ent)->SetInsertPt(AcGePoint3d(100, 200, 0)));
        break;
      case Shape::Line: {
        AcDbPolyline threeVerts = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}});
        EXPECT_TRUE(CKwAcLineEnt::cast(ent)->SetPolyCent(cent ? *cent : threeVerts));
        break;
      }
      case Shape::Area:
        EXPECT_TRUE(CKwAcAreaEnt::cast(ent)->SetBound(rectangle(0, 0, 1000, 500)));
        break;
    }
    return append(ent);
  }

  AcDbObjectId makeLine() { return append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))); }

  static AcDbPolyline rectangle(double x0, double y0, double x1, double y1) {
    return poly({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true);
  }

  // The elevation record of an entity, copied while it is open for read.
  struct Record {
    bool present = false;
    short mode = 0;
    bool isDefault = true, hasDi = false, hasDing = false;
    double di = 0, ding = 0;
  };
  Record record(const AcDbObjectId& id) {
    Record r;
    CKwAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return r;
    if (const OdBGData* bg = ent->GetBGData()) {
      r.present = true;
      r.mode = bg->GetBGMode();
      r.isDefault = bg->IsDefault();
      r.hasDi = bg->HasDiBG();
      r.hasDing = bg->HasDingBG();
      r.di = bg->GetDiBG();
      r.ding = bg->GetDingBG();
    }
    ent->close();
    return r;
  }

  // A layer of the working drawing, made when missing, and an entity moved to it.
  AcDbObjectId layerNamed(const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(acdbOpenObject(table, db_->layerTableId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    if (table->getAt(name, id) != Acad::eOk) {
      auto* rec = new AcDbLayerTableRecord();
      rec->setName(name);
      EXPECT_EQ(table->add(id, rec), Acad::eOk);
      rec->close();
    }
    table->close();
    return id;
  }
  void moveToLayer(const AcDbObjectId& entId, const wchar_t* name) {
    layerNamed(name);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, entId, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(ent->setLayer(name), Acad::eOk);
    ent->close();
  }
  void lockLayer(const wchar_t* name, bool locked) {
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, layerNamed(name), AcDb::kForWrite), Acad::eOk);
    rec->setIsLocked(locked);
    rec->close();
  }
  bool hasLayer(const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(acdbOpenObject(table, db_->layerTableId(), AcDb::kForRead), Acad::eOk);
    bool has = table->has(name);
    table->close();
    return has;
  }
  // The non-erased entities of model space, in order.
  AcDbObjectIdArray modelSpace() {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db_->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray ids;
    ms->entityIds(ids, false);
    ms->close();
    return ids;
  }

  static void setAttr(int comId, const wchar_t* name, const wchar_t* value) {
    ASSERT_TRUE(CComponentsContainer::SetComAttribute(comId, name, value)) << tarvel::toUtf8(name);
  }
};

}  // namespace coretest
