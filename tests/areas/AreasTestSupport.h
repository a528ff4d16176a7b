/*
 * Each test starts with emptied logs and queues, draws its floor with the builders, runs the logic
 * under test through the ids they return, then reads the drawing, the transcript, the error log or
 * the message boxes. The logs and queues are shared by the whole process, so what a reader finds
 * is tied to the current test only because SetUp() clears them. Helpers that open an object close
 * it again before they return, since an entity left open can make the logic's own open fail.
 */
#pragma once
// Fixture floors for the building-area tests: walls, building areas, light
// wells, projecting components and slabs made straight through the entity
// library (so the code under test does not build its own fixtures), and
// readers of what ended up in the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arx/db/AcDbSymbolTable.h"
#include "base/cls/ErrLog.h"
#include "common/GenCommandTarvel.h"
#include "entities/EntityTestSupport.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/dialogs/MessageBox.h"
#include "mfc/io/HostIO.h"

namespace areastest {

using enttest::poly;
using enttest::V;

using testsupport::rect;

// Table-driven tests call TearDown() and SetUp() again for each case, so the pair must work
// repeatedly within one test object.
class AreasTest : public enttest::EntityTest {
 protected:
  void SetUp() override {
    enttest::EntityTest::SetUp();
    // Cleared after the base set-up, so anything that leaves behind is dropped as well.
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
    CErrLog::Instance()->Clear();
    tarvel::ui::clearMessageBoxLog();
  }
  void TearDown() override {
    // Input a test queued but did not use must not reach the next one.
    tarvel::inputQueue().clear();
    enttest::EntityTest::TearDown();
  }

  static CCompLogicTarvel& logic() { return *CCompLogicTarvel::Instance(); }
  static CPubFunTarvel& pub() { return *CPubFunTarvel::Instance(); }
  static CVxComponentManager& manager() { return *CVxComponentManager::Instance(); }

  // Walls along the rectangle's centre line, `width` thick.
  AcDbObjectIdArray wallRing(double x0, double y0, double x1, double y1, double width) {
    const AcGePoint3d pts[] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    AcDbObjectIdArray ids;
    // The modulo closes the ring: wall 3 runs from corner 3 back to corner 0. With width 240 on a
    // 10000 x 8000 centre line the outer outline is 10240 x 8240.
    for (int i = 0; i < 4; ++i) ids.append(append(new CKwAcWall(pts[i], pts[(i + 1) % 4], width)));
    return ids;
  }

  // Components of the seeded component of their type on the current floor.
  AcDbObjectId buildArea(const AcDbPolyline& outline, int freedom = 1) {
    auto* ent = new CKwAcBuildArea();
    // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(ent->SetComId(comOfType(812)));
    EXPECT_TRUE(ent->SetBound(outline));
    // 0 marks the area as auto-built, so the next outer-wall run replaces it; areas with 1 survive
    // that run.
    ent->SetFreedomDraw(freedom);
    return append(ent);
  }
  AcDbObjectId well(const AcDbPolyline& outline) {
    auto* ent = new CKwAcWell();
    EXPECT_TRUE(ent->SetComId(comOfType(810)));
    EXPECT_TRUE(ent->SetBound(outline));
    return append(ent);
  }
  // A projecting component whose section is the rectangle (0, 0)-(w, h) at
  // the insertion point.
  AcDbObjectId outerCom(short comType, const AcGePoint3d& at, double w, double h, double coef) {
    auto* ent = new CKwAcOuterCom(at);
    EXPECT_TRUE(ent->SetComId(comOfType(comType)));
    // The section is given around the origin; its place comes from the point passed to the
    // constructor. A 1000 x 500 section with coefficient 0.5 counts 0.5 m² x 0.5 = 0.25 m².
    EXPECT_TRUE(ent->SetJmOrigin(rect(0, 0, w, h)));
    EXPECT_TRUE(ent->SetQuotiety(coef));
    return append(ent);
  }

  // The non-erased entities of a class, in model-space order.
  AcDbObjectIdArray idsOf(AcRxClass* cls) {
    AcDbObjectIdArray ids;
    db_->idsOfClass(cls, true, ids);
    return ids;
  }
  int countOf(AcRxClass* cls) { return idsOf(cls).length(); }
  AcDbObjectIdArray buildAreas() { return idsOf(CKwAcBuildArea::desc()); }

  // What a building area holds.
  struct AreaState {
    // Stays false when the entity did not open; the other fields then keep their defaults, and the
    // -1 values cannot pass for a real flag or component.
    bool opened = false;
    AcDbPolyline bound;
    double area = 0.0;
    int autoBuild = -1;
    int comId = -1;
    std::wstring layer;
  };
  AreaState stateOf(const AcDbObjectId& id) {
    AreaState s;
    CKwAcBuildArea* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return s;
    s.opened = true;
    ent->GetBound(s.bound);
    // In square drawing units (mm²), unlike the m² the logic reports.
    s.bound.getArea(s.area);
    s.autoBuild = ent->IsAutoBuild();
    s.comId = ent->GetComId();
    s.layer = static_cast<const wchar_t*>(ent->layer());
    ent->close();
    return s;
  }

  AcDbPolyline polyAt(const AcDbObjectId& id) {
    AcDbPolyline out;
    AcDbPolyline* p = nullptr;
    EXPECT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
    if (p) {
      // Copied by value, so the result stays usable after the close; a failed open returns an
      // empty polyline.
      out = *p;
      p->close();
    }
    return out;
  }

  AcDbObjectId layerId(const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(acdbOpenObject(table, db_->layerTableId(), AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    if (table) {
      // The status is ignored on purpose: a missing name leaves the id null, which makeLayer()
      // tests for.
      table->getAt(name, id);
      table->close();
    }
    return id;
  }
  // The layer, made when missing.
  AcDbObjectId makeLayer(const wchar_t* name) {
    AcDbObjectId id = layerId(name);
    if (!id.isNull()) return id;
    // layerId() has closed its read access by now; a table still open for read would refuse this
    // open for write.
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(acdbOpenObject(table, db_->layerTableId(), AcDb::kForWrite), Acad::eOk);
    if (!table) return id;
    auto* rec = new AcDbLayerTableRecord();
    rec->setName(name);
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    // The table owns the record once added, but the record stays open until closed here.
    rec->close();
    table->close();
    return id;
  }
  void lockLayer(const wchar_t* name, bool locked) {
    AcDbLayerTableRecord* rec = nullptr;
    // A failing ASSERT leaves only this helper, and the calling test runs on. The layer is made
    // first if needed, so a test can lock it before the logic has used it.
    ASSERT_EQ(acdbOpenObject(rec, makeLayer(name), AcDb::kForWrite), Acad::eOk);
    rec->setIsLocked(locked);
    rec->close();
  }
  void turnLayerOff(const wchar_t* name) {
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, makeLayer(name), AcDb::kForWrite), Acad::eOk);
    rec->setIsOff(true);
    rec->close();
  }
  void moveToLayer(const AcDbObjectId& id, const wchar_t* name) {
    // setLayer() by name needs the layer to exist.
    makeLayer(name);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(ent->setLayer(name), Acad::eOk);
    ent->close();
  }
  bool layerLocked(const wchar_t* name) {
    AcDbLayerTableRecord* rec = nullptr;
    // Looks the layer up without making it; a missing layer reads as unlocked.
    if (acdbOpenObject(rec, layerId(name), AcDb::kForRead) != Acad::eOk) return false;
    bool locked = rec->isLocked();
    rec->close();
    return locked;
  }

  static size_t transcriptCount(const std::wstring& text) { return tarvel::transcript().count(text); }
  // The message boxes shown with exactly this text.
  static std::vector<tarvel::ui::MessageBoxRecord> boxesWith(const std::wstring& text) {
    std::vector<tarvel::ui::MessageBoxRecord> out;
    for (const auto& box : tarvel::ui::messageBoxLog())
      if (box.text == text) out.push_back(box);
    return out;
  }
  // Matches a part of the entry, because logged texts end in an error code that tests leave out.
  static bool logHas(const std::wstring& part) {
    for (const auto& e : CErrLog::Instance()->Entries())
      if (std::wstring(static_cast<const wchar_t*>(e.text)).find(part) != std::wstring::npos) return true;
    return false;
  }
};

}  // namespace areastest
