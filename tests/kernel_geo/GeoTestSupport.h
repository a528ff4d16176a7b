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
#include "support/DrawingTest.h"

namespace geotest {

using V = testsupport::V;
using testsupport::rect;
using testsupport::verts;

inline AcDbPolyline poly(const std::vector<V>& vs, bool closed = false) { return testsupport::polyline(vs, closed); }

inline double area(const AcDbPolyline& p) {
  double a = 0.0;
  p.getArea(a);
  return a;
}

// An in-memory project and a fresh working drawing for every test; the input
// queue and the transcript start empty.
class DrawingTest : public testsupport::ProjectInputTest {
 protected:
  // The seeded component of a type on the current floor.
  static int comOfType(short type) { return testsupport::comOfType(type); }

  // Appends to model space and closes; the id.
  AcDbObjectId append(AcDbEntity* ent) { return testsupport::appendClosed(db, ent); }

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
    if (type > 0) {
      EXPECT_TRUE(ent->SetComId(comOfType(type))) << type;
    }
    EXPECT_TRUE(ent->SetBound(bound));
    return append(ent);
  }

  // The geometry suites' name for the working drawing.
  AcDbDatabase*& db_ = db;
};

}  // namespace geotest
