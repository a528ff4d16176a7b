#pragma once
// A fresh drawing per test, made the working database; every test must leave
// nothing open.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/db/AcDb.h"

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db);
  }
  void TearDown() override {
    EXPECT_EQ(db->numOpenObjects(), 0) << "an object was left open";
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db;
  }

  // Appends to the model space and closes; the id, or null on failure.
  AcDbObjectId append(AcDbEntity* ent) {
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    Acad::ErrorStatus es = ms->appendAcDbEntity(id, ent);
    ms->close();
    if (es != Acad::eOk) return AcDbObjectId();
    ent->close();
    return id;
  }

  AcDbObjectId addLayer(const ACHAR* name, bool locked = false) {
    AcDbLayerTable* lt = nullptr;
    EXPECT_EQ(db->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(name);
    rec->setIsLocked(locked);
    AcDbObjectId id;
    EXPECT_EQ(lt->add(id, rec), Acad::eOk);
    rec->close();
    lt->close();
    return id;
  }

  AcDbDatabase* db = nullptr;
};

inline AcDbPolyline makePolyline(std::initializer_list<std::array<double, 3>> verts, bool closed) {
  AcDbPolyline pl;
  unsigned int i = 0;
  for (const auto& v : verts) pl.addVertexAt(i++, AcGePoint2d(v[0], v[1]), v[2]);
  pl.setClosed(closed);
  return pl;
}

constexpr double kPi = 3.14159265358979323846;
