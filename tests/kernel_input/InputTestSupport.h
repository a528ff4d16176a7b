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
#include "project/AccessProject.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"

namespace inputtest {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error)) << tarvel::toUtf8(error);
    db_ = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_);
    tarvel::inputQueue().clear();
    tarvel::inputQueue().setRefill(nullptr);
    tarvel::transcript().clear();
    tarvel::ed::setPickAperture(10.0);
    tarvel::ed::clearPickFirstSet();
    tarvel::ed::setPreviousSelection(AcDbObjectIdArray());
    CKwEntJig::CUpdate::Instance()->Reset();
    sets_ = tarvel::ed::openSelectionSetCount();
  }
  void TearDown() override {
    EXPECT_EQ(db_->numOpenObjects(), 0) << "an object was left open";
    EXPECT_EQ(tarvel::ed::openSelectionSetCount(), sets_) << "a selection set was not freed";
    tarvel::inputQueue().clear();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db_;
    CProjectDatabase::Close();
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
  AcDbObjectId append(AcDbEntity* ent) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db_->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, ent), Acad::eOk);
    ent->close();
    ms->close();
    return id;
  }
  AcDbObjectId line(double x1, double y1, double x2, double y2) {
    return append(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  }
  static AcDbPolyline* newPoly(std::initializer_list<std::array<double, 3>> verts, bool closed) {
    auto* pl = new AcDbPolyline;
    unsigned int i = 0;
    for (const auto& v : verts) pl->addVertexAt(i++, AcGePoint2d(v[0], v[1]), v[2]);
    pl->setClosed(closed);
    return pl;
  }
  AcDbObjectId rect(double x1, double y1, double x2, double y2) {
    return append(newPoly({{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}}, true));
  }
  AcDbObjectId addLayer(const ACHAR* name, bool off = false, bool frozen = false, bool locked = false) {
    AcDbLayerTable* lt = nullptr;
    EXPECT_EQ(db_->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(name);
    rec->setIsOff(off);
    rec->setIsFrozen(frozen);
    rec->setIsLocked(locked);
    AcDbObjectId id;
    EXPECT_EQ(lt->add(id, rec), Acad::eOk);
    rec->close();
    lt->close();
    return id;
  }
  // Entities of the model space that are not erased.
  int entityCount() const {
    AcDbObjectIdArray ids;
    db_->modelSpaceIds(ids);
    return ids.length();
  }
  // The seeded component of a type on the current floor (-1 when none).
  static int comOfType(short type) {
    int id = -1;
    CAccessProject_ComponentsTable().GetComIdFloorComType(CVxComponentManager::Instance()->GetCurFloorID(), type, id);
    return id;
  }

  AcDbDatabase* db_ = nullptr;
  int sets_ = 0;
};

}  // namespace inputtest
