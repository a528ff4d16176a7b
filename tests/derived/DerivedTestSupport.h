#pragma once
// Shared set-up of the suites of changed and derived components: an
// in-memory project, a fresh drawing, empty input and transcript, the
// operation classes registered, and builders and readers of the entities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/acadstd.h"
#include "entities/EntityTestSupport.h"
#include "entities/KwEntities.h"
#include "kernel_input/InputTestSupport.h"
#include "logic/CompLogicTarvel.h"
#include "mfc/dialogs/MessageBox.h"
#include "operations/TarvelOpBase.h"
#include "shell/CmdsTarvel.h"
#include "support/OperationsTest.h"

namespace derivedtest {

using enttest::poly;
using enttest::samePoly;
using testsupport::V;

class DerivedTest : public testsupport::OperationsTest {
 protected:
  static CCompLogicTarvel& logic() { return *CCompLogicTarvel::Instance(); }
  static CCmdsTarvel& cmds() { return *CCmdsTarvel::Instance(); }
  static bool current(short comType) { return CVxComponentManager::Instance()->SetCurComID(comOfType(comType)); }

  // A line component of the seeded component of the type on the centre line.
  template <class T>
  AcDbObjectId lineCom(short comType, const std::vector<V>& cent, bool closed = false, double width = 300) {
    auto* ent = new T();
    EXPECT_TRUE(ent->SetComId(comOfType(comType)));
    EXPECT_TRUE(ent->SetPolyCent(poly(cent, closed)));
    EXPECT_TRUE(ent->setWidth(width));
    return append(ent);
  }
  // A beam along x through the points, `width` wide: one span per segment.
  AcDbObjectId beam(const std::vector<double>& xs, double y, double width) {
    std::vector<V> vs;
    for (double x : xs) vs.push_back({x, y, 0});
    auto* b = new CKwAcLiangZZ();
    EXPECT_EQ(b->SetPolyCent(poly(vs)), 1);
    EXPECT_EQ(b->setWidth(width), 1);
    return append(b);
  }
  AcDbObjectId slab(double x0, double y0, double x1, double y1) {
    auto* s = new CKwAcBan();
    EXPECT_TRUE(s->SetBound(testsupport::rect(x0, y0, x1, y1)));
    EXPECT_TRUE(s->SetTopBG(0));
    return append(s);
  }

  static AcDbPolyline centOf(const AcDbObjectId& id) { return enttest::centreOf(id); }
  std::vector<double> nodes(const AcDbObjectId& id, bool bottom) {
    CKwAcMultiLineEnt* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    AcGeDoubleArray v;
    if (ent) {
      bottom ? ent->GetNodeDiBGArr(v) : ent->GetNodeDingBGArr(v);
      ent->close();
    }
    return std::vector<double>(v.begin(), v.end());
  }

  // The non-erased Ytypzs components, in drawing order.
  AcDbObjectIdArray ytypzs() {
    AcDbObjectIdArray all, out;
    db_->modelSpaceIds(all);
    VxPubFunGetYtypzs(all, out);
    return out;
  }
  static void VxPubFunGetYtypzs(const AcDbObjectIdArray& all, AcDbObjectIdArray& out) {
    for (int i = 0; i < all.length(); ++i) {
      CKwAcYtypzs* ent = nullptr;
      if (acdbOpenObject(ent, all[i], AcDb::kForRead) != Acad::eOk) continue;
      out.append(all[i]);
      ent->close();
    }
  }
  struct Area {
    AcDbPolyline bound;
    CString name;
    int comId = -1;
  };
  Area areaOf(const AcDbObjectId& id) {
    Area a;
    CKwAcYtypzs* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    if (!ent) return a;
    ent->GetBound(a.bound);
    a.name = ent->GetName();
    a.comId = ent->GetComId();
    ent->close();
    return a;
  }
  static size_t boxes(const wchar_t* text) {
    size_t n = 0;
    for (const auto& box : tarvel::ui::messageBoxLog())
      if (box.text == text) ++n;
    return n;
  }
};

}  // namespace derivedtest
