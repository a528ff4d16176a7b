#pragma once
// Shared set-up of the input suites: an in-memory project, a fresh working
// drawing, an empty input queue and transcript, the host's default pick
// aperture, no pick-first set and no left distance. Every test must leave no
// object open and no selection set unfreed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/db/AcDb.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/ed/Selection.h"
#include "arx/ed/acedads.h"
#include "kernel/jig/KwEntJig.h"
#include "mfc/io/HostIO.h"
#include "support/DrawingTest.h"

namespace inputtest {

class InputTest : public testsupport::ProjectInputTest {
 protected:
  void SetUp() override {
    testsupport::ProjectInputTest::SetUp();
    if (HasFatalFailure()) return;
    tarvel::inputQueue().setRefill(nullptr);
    tarvel::ed::setPickAperture(10.0);
    tarvel::ed::clearPickFirstSet();
    tarvel::ed::setPreviousSelection(AcDbObjectIdArray());
    CKwEntJig::CUpdate::Instance()->Reset();
    sets_ = tarvel::ed::openSelectionSetCount();
  }
  void TearDown() override {
    EXPECT_EQ(tarvel::ed::openSelectionSetCount(), sets_) << "a selection set was not freed";
    testsupport::ProjectInputTest::TearDown();
  }

  // Queues script lines (one answer a line).
  static void queue(const std::wstring& script) {
    std::vector<std::wstring> errors;
    tarvel::inputQueue().pushScript(script, L"test", &errors);
    ASSERT_TRUE(errors.empty()) << tarvel::toUtf8(errors.front());
  }
  static size_t count(const std::wstring& part) { return tarvel::transcript().count(part); }
  static bool said(const std::wstring& part) { return tarvel::transcript().contains(part); }
  static size_t leftInQueue() { return tarvel::inputQueue().size(); }

  // Appends to the model space and closes; the id.
  AcDbObjectId append(AcDbEntity* ent) { return testsupport::appendClosed(db, ent); }
  AcDbObjectId line(double x1, double y1, double x2, double y2) {
    return append(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  }
  static AcDbPolyline* newPoly(const std::vector<testsupport::V>& verts, bool closed) {
    return testsupport::newPolyline(verts, closed);
  }
  AcDbObjectId rect(double x1, double y1, double x2, double y2) {
    return append(newPoly({{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}}, true));
  }
  AcDbObjectId addLayer(const ACHAR* name, bool off = false, bool frozen = false, bool locked = false) {
    return testsupport::addLayer(db, name, off, locked, frozen);
  }
  // Entities of the model space that are not erased.
  int entityCount() const { return testsupport::entityCount(db_); }
  // The seeded component of a type on the current floor (-1 when none).
  static int comOfType(short type) { return testsupport::comOfType(type); }

  // The input suites' name for the working drawing.
  AcDbDatabase*& db_ = db;
  int sets_ = 0;
};

}  // namespace inputtest
