#pragma once
// A fresh drawing per test, made the working database; every test must leave
// nothing open.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/db/AcDb.h"
#include "support/DrawingTest.h"

class DbTest : public testsupport::DrawingTest {
 protected:
  // Appends to the model space and closes; the id, or null on failure.
  AcDbObjectId append(AcDbEntity* ent) {
    AcDbObjectId id;
    if (testsupport::appendToModelSpace(db, ent, id) != Acad::eOk) return AcDbObjectId();
    ent->close();
    return id;
  }

  AcDbObjectId addLayer(const ACHAR* name, bool locked = false) {
    return testsupport::addLayer(db, name, false, locked);
  }
};

inline AcDbPolyline makePolyline(std::initializer_list<std::array<double, 3>> verts, bool closed) {
  AcDbPolyline pl;
  unsigned int i = 0;
  for (const auto& v : verts) pl.addVertexAt(i++, AcGePoint2d(v[0], v[1]), v[2]);
  pl.setClosed(closed);
  return pl;
}

constexpr double kPi = 3.14159265358979323846;
