#pragma once
// Shared set-up of the base library tests: an in-memory project, a fresh
// working drawing, an empty input queue, transcript and error log.
#include <gtest/gtest.h>

#include <vector>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/cls/ErrLog.h"
#include "mfc/io/HostIO.h"
#include "project/AccessProject.h"
#include "project/ComponentsContainer.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"
#include "support/DrawingTest.h"

namespace basetest {

using V = testsupport::V;

inline AcDbPolyline* newPoly(const std::vector<V>& vs, bool closed) { return testsupport::newPolyline(vs, closed); }

class BaseTest : public testsupport::ProjectDrawingTest {
 protected:
  void SetUp() override {
    testsupport::ProjectDrawingTest::SetUp();
    if (HasFatalFailure()) return;
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    CErrLog::Instance()->Clear();
  }
  void TearDown() override {
    testsupport::ProjectDrawingTest::TearDown();
    tarvel::inputQueue().clear();
  }

  // Appends to the model space and closes; the id, or null on failure.
  AcDbObjectId append(AcDbEntity* ent) {
    AcDbObjectId id;
    Acad::ErrorStatus es = testsupport::appendToModelSpace(db, ent, id);
    if (es != Acad::eOk) {
      delete ent;
      return AcDbObjectId();
    }
    ent->close();
    return id;
  }
  AcDbObjectId line(double x0, double y0, double x1, double y1) {
    return append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
  }
  AcDbObjectId poly(const std::vector<V>& vs, bool closed) { return append(newPoly(vs, closed)); }

  AcDbObjectId addLayer(const ACHAR* name, bool off = false, bool locked = false) {
    return testsupport::addLayer(db, name, off, locked);
  }
  void putOnLayer(const AcDbObjectId& id, const ACHAR* layer) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(ent->setLayer(layer), Acad::eOk);
    ent->close();
  }

  // The seeded component of a type on the current floor (-1 when none).
  static int comOfType(short type) { return testsupport::comOfType(type); }
};

}  // namespace basetest
