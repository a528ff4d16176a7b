#pragma once
// Shared set-up of the kernel geometry and transport tests: an in-memory
// project, a working drawing, polyline builders and small comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "entities/KwEntities.h"
#include "mfc/io/HostIO.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"

namespace geotest {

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

inline double area(const AcDbPolyline& p) {
  double a = 0.0;
  p.getArea(a);
  return a;
}

// An in-memory project and a fresh working drawing for every test; the input
// queue and the transcript start empty.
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
    CAccessProject_ComponentsTable().GetComIdFloorComType(CVxComponentManager::Instance()->GetCurFloorID(), type, id);
    return id;
  }

  // Appends to model space and closes; the id.
  AcDbObjectId append(AcDbEntity* ent) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db_->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, ent), Acad::eOk);
    ent->close();
    ms->close();
    return id;
  }

  // A line component of class T with the component of `type` on a centre line.
  template <class T>
  AcDbObjectId appendLineCom(short type, const AcDbPolyline& cent, double width = 200.0) {
    T* ent = new T;
    EXPECT_TRUE(ent->SetComId(comOfType(type))) << type;
    EXPECT_TRUE(ent->SetPolyCent(cent));
    ent->setWidth(width);
    ent->SetLeftWidth(width / 2);
    return append(ent);
  }

  // An area entity of class T on an outline (component of `type`, or none for -1).
  template <class T>
  AcDbObjectId appendAreaEnt(const AcDbPolyline& bound, short type = -1) {
    T* ent = new T;
    if (type > 0) EXPECT_TRUE(ent->SetComId(comOfType(type))) << type;
    EXPECT_TRUE(ent->SetBound(bound));
    return append(ent);
  }

  AcDbDatabase* db_ = nullptr;
};

}  // namespace geotest
