#pragma once
// What the test suites share: a fresh working drawing per test (that must be
// left with nothing open), the same with an in-memory project around it, and
// the small builders every suite needs: polylines from vertex lists and back,
// model space appends, layers and the seeded component of a type.
//
// The suites' own fixtures derive from these and keep their own policies
// (what an append failure does, what else a test starts from).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "mfc/io/HostIO.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"

namespace testsupport {

// A polyline vertex: point and bulge.
struct V {
  double x, y, bulge;
};

inline void addVertices(AcDbPolyline& p, const std::vector<V>& vs, bool closed) {
  for (size_t i = 0; i < vs.size(); ++i)
    p.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(vs[i].x, vs[i].y), vs[i].bulge);
  p.setClosed(closed);
}

inline AcDbPolyline polyline(const std::vector<V>& vs, bool closed) {
  AcDbPolyline p;
  addVertices(p, vs, closed);
  return p;
}

inline AcDbPolyline* newPolyline(const std::vector<V>& vs, bool closed) {
  auto* p = new AcDbPolyline;
  addVertices(*p, vs, closed);
  return p;
}

// The closed axis-parallel rectangle from (x0, y0) to (x1, y1), counter-clockwise.
inline AcDbPolyline rect(double x0, double y0, double x1, double y1) {
  return polyline({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true);
}

// The vertices of p, points and bulges, in order.
inline std::vector<V> verts(const AcDbPolyline& p) {
  std::vector<V> out;
  for (unsigned int i = 0; i < p.numVerts(); ++i) {
    AcGePoint2d pt;
    double b = 0.0;
    p.getPointAt(i, pt);
    p.getBulgeAt(i, b);
    out.push_back({pt.x, pt.y, b});
  }
  return out;
}

// Opens the model space of db, appends ent and closes the model space; the
// entity itself is left to the caller (open, or not in the drawing on failure).
inline Acad::ErrorStatus appendToModelSpace(AcDbDatabase* db, AcDbEntity* ent, AcDbObjectId& id) {
  AcDbBlockTableRecord* ms = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = ms->appendAcDbEntity(id, ent);
  ms->close();
  return es;
}

// Appends ent to the model space of db, expecting that to succeed, and closes
// it; the id.
inline AcDbObjectId appendClosed(AcDbDatabase* db, AcDbEntity* ent) {
  AcDbObjectId id;
  EXPECT_EQ(appendToModelSpace(db, ent, id), Acad::eOk);
  ent->close();
  return id;
}

// The non-erased entities of the model space of db of a class (or derived),
// in order.
inline AcDbObjectIdArray entitiesOf(AcDbDatabase* db, AcRxClass* cls) {
  AcDbObjectIdArray all, out;
  db->modelSpaceIds(all);
  for (int i = 0; i < all.length(); ++i) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, all[i], AcDb::kForRead) != Acad::eOk) continue;
    if (ent->isKindOf(cls)) out.append(all[i]);
    ent->close();
  }
  return out;
}

// How many entities the model space of db holds that are not erased.
inline int entityCount(AcDbDatabase* db) {
  AcDbObjectIdArray all;
  db->modelSpaceIds(all);
  return all.length();
}

// A new layer of the drawing; the id.
inline AcDbObjectId addLayer(AcDbDatabase* db, const ACHAR* name, bool off, bool locked, bool frozen = false) {
  AcDbLayerTable* lt = nullptr;
  EXPECT_EQ(db->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbLayerTableRecord;
  rec->setName(name);
  rec->setIsOff(off);
  rec->setIsFrozen(frozen);
  rec->setIsLocked(locked);
  AcDbObjectId id;
  EXPECT_EQ(lt->add(id, rec), Acad::eOk);
  rec->close();
  lt->close();
  return id;
}

// The layer an entity is on (null when it does not open).
inline AcDbObjectId layerOf(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  AcDbObjectId layer = ent->layerId();
  ent->close();
  return layer;
}

// Locks or unlocks a layer, expecting it to open.
inline void setLayerLocked(const AcDbObjectId& layerId, bool locked) {
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForWrite), Acad::eOk);
  layer->setIsLocked(locked);
  layer->close();
}

// Whether a layer is locked (false when it does not open).
inline bool isLayerLocked(const AcDbObjectId& layerId) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
  bool locked = layer->isLocked();
  layer->close();
  return locked;
}

// The seeded component of a type on the current floor (-1 when none).
inline int comOfType(short type) {
  int id = -1;
  CAccessProject_ComponentsTable().GetComIdFloorComType(CVxComponentManager::Instance()->GetCurFloorID(), type, id);
  return id;
}

// A fresh drawing per test, made the working database.
class DrawingTest : public ::testing::Test {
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

  AcDbDatabase* db = nullptr;
};

// An in-memory project, then a fresh working drawing, for every test.
class ProjectDrawingTest : public DrawingTest {
 protected:
  void SetUp() override {
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error)) << std::string(error.begin(), error.end());
    DrawingTest::SetUp();
  }
  void TearDown() override {
    DrawingTest::TearDown();
    CProjectDatabase::Close();
  }
};

// The same, with the input queue and the transcript empty at the start and
// the queue emptied again at the end.
class ProjectInputTest : public ProjectDrawingTest {
 protected:
  void SetUp() override {
    ProjectDrawingTest::SetUp();
    if (HasFatalFailure()) return;
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
  }
  void TearDown() override {
    ProjectDrawingTest::TearDown();
    tarvel::inputQueue().clear();
  }
};

}  // namespace testsupport
