#pragma once
// Shared set-up of the base library tests: an in-memory project, a fresh
// working drawing, an empty input queue, transcript and error log.
#include <gtest/gtest.h>

#include <vector>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/cls/ErrLog.h"
#include "mfc/io/HostIO.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"

namespace basetest {

struct V {
  double x, y, bulge;
};

inline AcDbPolyline* newPoly(const std::vector<V>& vs, bool closed) {
  auto* p = new AcDbPolyline;
  for (size_t i = 0; i < vs.size(); ++i)
    p->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(vs[i].x, vs[i].y), vs[i].bulge);
  p->setClosed(closed);
  return p;
}

class BaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error));
    db = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db);
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    CErrLog::Instance()->Clear();
  }
  void TearDown() override {
    EXPECT_EQ(db->numOpenObjects(), 0) << "an object was left open";
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db;
    CProjectDatabase::Close();
    tarvel::inputQueue().clear();
  }

  // Appends to the model space and closes; the id, or null on failure.
  AcDbObjectId append(AcDbEntity* ent) {
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    Acad::ErrorStatus es = ms->appendAcDbEntity(id, ent);
    ms->close();
    if (es != Acad::eOk) {
      delete ent;
      return AcDbObjectId();
    }
    ent->close();
    return id;
  }
  AcDbObjectId line(double x0, double y0, double x1, double y1) {
    return append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
  }
  AcDbObjectId poly(const std::vector<V>& vs, bool closed) { return append(newPoly(vs, closed)); }

  AcDbObjectId addLayer(const ACHAR* name, bool off = false, bool locked = false) {
    AcDbLayerTable* lt = nullptr;
    EXPECT_EQ(db->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(name);
    rec->setIsOff(off);
    rec->setIsLocked(locked);
    AcDbObjectId id;
    EXPECT_EQ(lt->add(id, rec), Acad::eOk);
    rec->close();
    lt->close();
    return id;
  }
  void putOnLayer(const AcDbObjectId& id, const ACHAR* layer) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(ent->setLayer(layer), Acad::eOk);
    ent->close();
  }

  // The seeded component of a type on the current floor (-1 when none).
  static int comOfType(short type) {
    int id = -1;
    CAccessProject_ComponentsTable().GetComIdFloorComType(CVxComponentManager::Instance()->GetCurFloorID(), type, id);
    return id;
  }

  AcDbDatabase* db = nullptr;
};

}  // namespace basetest
