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
#include "support/DrawingTest.h"

namespace opstest {

using V = testsupport::V;
using testsupport::rect;
using testsupport::verts;

inline AcDbPolyline poly(const std::vector<V>& vs, bool closed = false) { return testsupport::polyline(vs, closed); }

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
class DrawingTest : public testsupport::ProjectInputTest {
 protected:
  // The seeded component of a type on the current floor.
  static int comOfType(short type) { return testsupport::comOfType(type); }

  AcDbObjectId append(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_TRUE(VxPubFun::AppendToDb(ent, id, db_));
    return id;
  }

  template <class T>
  AcDbObjectId lineCom(short type, const AcDbPolyline& cent, double width = 200.0) {
    T* ent = new T;
    if (type > 0) {
      EXPECT_TRUE(ent->SetComId(comOfType(type))) << type;
    }
    EXPECT_TRUE(ent->SetPolyCent(cent));
    ent->setWidth(width);
    ent->SetLeftWidth(width / 2);
    return append(ent);
  }

  template <class T>
  AcDbObjectId areaEnt(const AcDbPolyline& bound, short type = -1) {
    T* ent = new T;
    if (type > 0) {
      EXPECT_TRUE(ent->SetComId(comOfType(type))) << type;
    }
    EXPECT_TRUE(ent->SetBound(bound));
    return append(ent);
  }

  template <class T>
  AcDbObjectId dotEnt(const AcGePoint3d& at, short type = -1) {
    T* ent = new T;
    if (type > 0) {
      EXPECT_TRUE(ent->SetComId(comOfType(type))) << type;
    }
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

  // The operation suites' name for the working drawing.
  AcDbDatabase*& db_ = db;
};

}  // namespace opstest
