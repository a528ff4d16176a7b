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
#include "support/DrawingTest.h"

namespace enttest {

using V = testsupport::V;

inline AcDbPolyline poly(const std::vector<V>& vs, bool closed = false) { return testsupport::polyline(vs, closed); }

using testsupport::verts;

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

// The centre line of a line component (empty, with a failed expectation,
// when it does not open).
inline AcDbPolyline centreOf(const AcDbObjectId& id) {
  AcDbPolyline cent;
  CKwAcLineEnt* ent = nullptr;
  EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
  if (ent) {
    ent->GetPolyCent(cent);
    ent->close();
  }
  return cent;
}

// An in-memory project and a fresh working drawing for every test.
class EntityTest : public testsupport::ProjectDrawingTest {
 protected:
  // The seeded component of a type on the current floor.
  static int comOfType(short type) { return testsupport::comOfType(type); }

  // Appends to model space and closes; the id.
  AcDbObjectId append(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(testsupport::appendToModelSpace(db, ent, id), Acad::eOk);
    ent->close();
    return id;
  }

  // The entity suites' name for the working drawing.
  AcDbDatabase*& db_ = db;
};

}  // namespace enttest
