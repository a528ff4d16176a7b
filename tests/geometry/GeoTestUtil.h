/*
 * Gives each test its own working database and short ways to build and inspect polylines. SetUp
 * makes the database current before the test body runs, append puts an entity in its model space
 * and closes it again, and TearDown checks the open count before deleting the database. The free
 * functions work on polylines held in memory, outside the database.
 */
#pragma once
// Shared by the geometry tests: a fresh drawing per test (the working
// database), which must be left with nothing open, and small builders.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

#include "arx/db/AcDb.h"

constexpr double kPi = 3.14159265358979323846;

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db);
  }
  void TearDown() override {
    EXPECT_EQ(db->numOpenObjects(), 0) << "an object was left open";
    // Cleared before the delete, so the host services never hold a pointer to a destroyed
    // database.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db;
  }
  // Appends to the model space and closes; the id, or null.
  AcDbObjectId append(AcDbEntity* ent) {
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    Acad::ErrorStatus es = ms->appendAcDbEntity(id, ent);
    ms->close();
    if (es != Acad::eOk) return AcDbObjectId();
    // An appended entity stays open until closed here; otherwise TearDown would count it.
    ent->close();
    return id;
  }
  bool erased(AcDbObjectId id) { return id.isErased(); }
  int modelSpaceCount() {
    AcDbObjectIdArray ids;
    db->modelSpaceIds(ids);
    return ids.length();
  }
  AcDbDatabase* db = nullptr;
};

// {x, y, bulge} per vertex.
inline AcDbPolyline poly(std::initializer_list<std::array<double, 3>> verts, bool closed) {
  AcDbPolyline pl;
  unsigned int i = 0;
  // A bulge shapes the segment from its vertex to the next: 0 is straight, 1.0 a counter-clockwise
  // half circle.
  for (const auto& v : verts) pl.addVertexAt(i++, AcGePoint2d(v[0], v[1]), v[2], 0.0, 0.0);
  pl.setClosed(closed);
  return pl;
}

inline AcDbPolyline rectPoly(double x0, double y0, double x1, double y1) {
  // Counter-clockwise when x0 < x1 and y0 < y1, which gives a positive signed area.
  return poly({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true);
}

inline double plArea(const AcDbPolyline& pl) {
  double a = 0;
  pl.getArea(a);
  return a;
}

inline AcGePoint3d vertex(const AcDbPolyline& pl, unsigned i) {
  AcGePoint3d p;
  pl.getPointAt(i, p);
  return p;
}

inline double bulgeAt(const AcDbPolyline& pl, unsigned i) {
  double b = 0;
  pl.getBulgeAt(i, b);
  return b;
}

// Accepts a match at any index, so a test need not know where a result starts.
inline bool hasVertex(const AcDbPolyline& pl, double x, double y, double eps = 1e-7) {
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint3d p = vertex(pl, i);
    if (std::fabs(p.x - x) <= eps && std::fabs(p.y - y) <= eps) return true;
  }
  return false;
}
