#pragma once
// Shared set-up of the kernel operation tests: an in-memory project, a fresh
// working drawing, and builders of entities of every shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"
#include "entities/KwEntities.h"
#include "kernel/vxpub/VxPubFun.h"
#include "mfc/io/HostIO.h"
#include "project/AccessProject.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"

namespace opstest {

struct V {
  double x, y, bulge;
};

inline AcDbPolyline poly(const std::vector<V>& vs, bool closed = false) {
  AcDbPolyline p;
  for (size_t i = 0; i < vs.size(); ++i)
    p.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(vs[i].x, vs[i].y), vs[i].bulge);
  p.setClosed(closed);
  return p;
}

// The closed axis-parallel rectangle from (x0, y0) to (x1, y1), counter-clockwise.
inline AcDbPolyline rect(double x0, double y0, double x1, double y1) {
  return poly({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true);
}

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

inline std::vector<AcDbObjectId> list(const AcDbObjectIdArray& ids) {
  std::vector<AcDbObjectId> v;
  for (int i = 0; i < ids.length(); ++i) v.push_back(ids[i]);
  return v;
}

inline AcDbObjectIdArray ids(std::initializer_list<AcDbObjectId> l) {
  AcDbObjectIdArray a;
  for (const auto& id : l) a.append(id);
  return a;
}

// An in-memory project and a fresh working drawing for every test; the input
// queue and the transcript start empty, and nothing may stay open.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error)) << std::string(error.begin(), error.end());
    db_ = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_);
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
  }
  void TearDown() override {
    EXPECT_EQ(db_->numOpenObjects(), 0);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db_;
    CProjectDatabase::Close();
    tarvel::inputQueue().clear();
  }

  // The seeded component of a type on the current floor.
  static int comOfType(short type) {
    int id = -1;
    CAccessProject_ComponentsTable().GetComIdFloorComType(CVxComponentManager::Instance()->GetCurFloorID(), type,
                                                          id);
    return id;
  }

  AcDbObjectId append(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_TRUE(VxPubFun::AppendToDb(ent, id, db_));
    return id;
  }

  template <class T>
  AcDbObjectId lineCom(short type, const AcDbPolyline& cent, double width = 200.0) {
    T* ent = new T;
    if (type > 0) EXPECT_TRUE(ent->SetComId(comOfType(type))) << type;
    EXPECT_TRUE(ent->SetPolyCent(cent));
    ent->setWidth(width);
    ent->SetLeftWidth(width / 2);
    return append(ent);
  }

  template <class T>
  AcDbObjectId areaEnt(const AcDbPolyline& bound, short type = -1) {
    T* ent = new T;
    if (type > 0) EXPECT_TRUE(ent->SetComId(comOfType(type))) << type;
    EXPECT_TRUE(ent->SetBound(bound));
    return append(ent);
  }

  template <class T>
  AcDbObjectId dotEnt(const AcGePoint3d& at, short type = -1) {
    T* ent = new T;
    if (type > 0) EXPECT_TRUE(ent->SetComId(comOfType(type))) << type;
    EXPECT_TRUE(ent->SetInsertPt(at));
    return append(ent);
  }

  AcDbObjectId line(double x0, double y0, double x1, double y1, const wchar_t* layer = nullptr) {
    auto* ln = new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
    if (layer) {
      ensureLayer(layer);
      ln->setLayer(layer);
    }
    return append(ln);
  }

  AcDbObjectId polyline(const AcDbPolyline& p) { return append(new AcDbPolyline(p)); }

  void ensureLayer(const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db_->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    if (!table->has(name)) {
      auto* rec = new AcDbLayerTableRecord;
      rec->setName(name);
      EXPECT_EQ(table->add(rec), Acad::eOk);
      rec->close();
    }
    table->close();
  }

  void erase(const AcDbObjectId& id) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
  }

  AcDbDatabase* db_ = nullptr;
};

}  // namespace opstest
