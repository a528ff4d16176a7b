#pragma once
// Shared set-up of the entity tests: an in-memory project, a working drawing,
// polyline builders and comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "entities/KwEntities.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/ProjectDatabase.h"
#include "project/ProjectVar.h"
#include "project/VxComponentManager.h"

namespace enttest {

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

// Same vertices (points and bulges within tol), same closed flag.
inline ::testing::AssertionResult samePoly(const AcDbPolyline& a, const std::vector<V>& expect, bool closed,
                                           double tol = 1e-6) {
  auto got = verts(a);
  auto describe = [&]() {
    std::string s = "got:";
    for (auto& v : got)
      s += " (" + std::to_string(v.x) + "," + std::to_string(v.y) + " b" + std::to_string(v.bulge) + ")";
    s += a.isClosed() ? " closed" : " open";
    return s;
  };
  if (a.isClosed() != closed) return ::testing::AssertionFailure() << "closed flag differs; " << describe();
  if (got.size() != expect.size()) return ::testing::AssertionFailure() << "vertex count differs; " << describe();
  for (size_t i = 0; i < got.size(); ++i) {
    if (std::fabs(got[i].x - expect[i].x) > tol || std::fabs(got[i].y - expect[i].y) > tol ||
        std::fabs(got[i].bulge - expect[i].bulge) > tol)
      return ::testing::AssertionFailure() << "vertex " << i << " differs; " << describe();
  }
  return ::testing::AssertionSuccess();
}

inline double area(const AcDbPolyline& p) {
  double a = 0.0;
  p.getArea(a);
  return a;
}

// An in-memory project and a fresh working drawing for every test.
class EntityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error)) << std::string(error.begin(), error.end());
    db_ = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_);
  }
  void TearDown() override {
    EXPECT_EQ(db_->numOpenObjects(), 0);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db_;
    CProjectDatabase::Close();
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

  AcDbDatabase* db_ = nullptr;
};

}  // namespace enttest
