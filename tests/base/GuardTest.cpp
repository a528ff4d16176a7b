// Guards of a routine's length: layer visibility, hidden entities, the
// object-snap aid, highlighting and temporary entities.
#include <gtest/gtest.h>

#include "base/BaseTestSupport.h"
#include "base/arxbase/HideEnt.h"
#include "base/arxbase/HideKWOsnap.h"
#include "base/arxbase/HighLightManager.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwLayer.h"
#include "base/arxbase/KwLayerManager.h"
#include "base/projarx/EraseEnt.h"

namespace {

class GuardTest : public basetest::BaseTest {
 protected:
  bool off(const wchar_t* layer) { return KwLayer::IsLayerOff(layer, db); }
  AcDb::Visibility visibility(const AcDbObjectId& id) {
    AcDbEntity* ent = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead, true), Acad::eOk);
    if (!ent) return AcDb::kInvisible;
    AcDb::Visibility v = ent->visibility();
    ent->close();
    return v;
  }
  void setVisibility(const AcDbObjectId& id, AcDb::Visibility v) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->setVisibility(v);
    ent->close();
  }
};

TEST_F(GuardTest, ShowLayersOnlyByNumberHidesTheRestUntilTheManagerEnds) {
  addLayer(L"KW_砼外墙", true);  // off before: shown while picking, off again afterwards
  addLayer(L"KW_砖外墙");
  addLayer(L"KW_零星");
  addLayer(L"KW_轴网dim", true);
  {
    CKwLayerManager manager;
    AcArray<int> numbers;
    for (int n = 301; n <= 309; ++n) numbers.append(n);
    EXPECT_EQ(manager.ShowLayersOnly(numbers), 1);
    EXPECT_FALSE(off(L"KW_砼外墙"));
    EXPECT_FALSE(off(L"KW_砖外墙"));
    EXPECT_TRUE(off(L"KW_零星"));
    EXPECT_TRUE(off(L"0"));
    EXPECT_TRUE(off(L"KW_轴网dim"));
    EXPECT_EQ(manager.ChangedCount(), 3) << "KW_砼外墙 on, KW_零星 and 0 off";
    EXPECT_EQ(db->numOpenObjects(), 0);
  }
  EXPECT_TRUE(off(L"KW_砼外墙"));
  EXPECT_FALSE(off(L"KW_砖外墙"));
  EXPECT_FALSE(off(L"KW_零星"));
  EXPECT_FALSE(off(L"0"));
  EXPECT_TRUE(off(L"KW_轴网dim"));
}

TEST_F(GuardTest, HideLayerOnlyAndRepeatedCallsRestoreTheFirstState) {
  addLayer(L"KW_轴网dim");
  addLayer(L"A");
  CKwLayerManager manager(db);
  EXPECT_EQ(manager.HideLayerOnly(L"kw_轴网DIM"), 1);
  EXPECT_TRUE(off(L"KW_轴网dim"));
  EXPECT_FALSE(off(L"A"));
  EXPECT_EQ(manager.HideLayerOnly(L"missing"), 0);
  CStringArray names;
  names.Add(L"KW_轴网dim");
  EXPECT_EQ(manager.ShowLayersOnly(names), 1);
  EXPECT_FALSE(off(L"KW_轴网dim"));
  EXPECT_TRUE(off(L"A"));
  manager.Restore();
  EXPECT_FALSE(off(L"KW_轴网dim"));
  EXPECT_FALSE(off(L"A"));
  EXPECT_FALSE(off(L"0"));
  EXPECT_EQ(manager.ChangedCount(), 0);
}

TEST_F(GuardTest, ALayerThatCannotBeRestoredIsLogged) {
  AcDbObjectId a = addLayer(L"A");
  AcDbLayerTableRecord* holder = nullptr;
  {
    CKwLayerManager manager(db);
    ASSERT_EQ(manager.HideLayerOnly(L"A"), 1);
    ASSERT_EQ(acdbOpenObject(holder, a, AcDb::kForRead), Acad::eOk);
  }
  holder->close();
  EXPECT_TRUE(off(L"A"));
  EXPECT_EQ(CErrLog::Instance()->Count(), 1);
}

TEST_F(GuardTest, AManagerOfADeletedDrawingRestoresNothingAndDoesNotFail) {
  auto* other = new AcDbDatabase(true);
  auto* manager = new CKwLayerManager(other);
  CStringArray none;
  EXPECT_EQ(manager->ShowLayersOnly(none), 1);
  delete other;
  delete manager;
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
}

TEST_F(GuardTest, HiddenEntitiesComeBackExceptThoseHiddenBefore) {
  AcDbObjectId a = line(0, 0, 1, 0), b = line(0, 1, 1, 1), c = line(0, 2, 1, 2), d = line(0, 3, 1, 3);
  setVisibility(b, AcDb::kInvisible);
  addLayer(L"Locked", false, true);
  putOnLayer(d, L"Locked");  // cannot be written: passed over
  AcDbObjectIdArray ids;
  for (auto id : {a, b, c, d, AcDbObjectId()}) ids.append(id);
  {
    KwCls::ent::CHideEnt hide(ids);
    EXPECT_EQ(hide.Hidden().length(), 2);
    EXPECT_EQ(visibility(a), AcDb::kInvisible);
    EXPECT_EQ(visibility(c), AcDb::kInvisible);
    EXPECT_EQ(visibility(d), AcDb::kVisible);
    EXPECT_EQ(hide.Hide(ids), 0) << "hiding again changes nothing";
    KwFun::ent::Erase(c);  // erased while hidden: restored all the same
  }
  EXPECT_EQ(visibility(a), AcDb::kVisible);
  EXPECT_EQ(visibility(b), AcDb::kInvisible);
  EXPECT_EQ(visibility(c), AcDb::kVisible);
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
}

TEST_F(GuardTest, AnEntityHeldOpenAtRestoreStaysHiddenAndIsLogged) {
  AcDbObjectId a = line(0, 0, 1, 0);
  AcDbObjectIdArray ids;
  ids.append(a);
  AcDbEntity* holder = nullptr;
  {
    KwCls::ent::CHideEnt hide(ids);
    ASSERT_EQ(acdbOpenAcDbEntity(holder, a, AcDb::kForRead), Acad::eOk);
  }
  holder->close();
  EXPECT_EQ(visibility(a), AcDb::kInvisible);
  EXPECT_EQ(CErrLog::Instance()->Count(), 1);
}

TEST_F(GuardTest, TheObjectSnapAidIsHiddenWhileGuardsLive) {
  ASSERT_TRUE(CHideKWOsnap::IsOsnapShown());
  {
    CHideKWOsnap outer;
    EXPECT_FALSE(CHideKWOsnap::IsOsnapShown());
    {
      CHideKWOsnap inner;
      EXPECT_FALSE(CHideKWOsnap::IsOsnapShown());
    }
    EXPECT_FALSE(CHideKWOsnap::IsOsnapShown()) << "the outer guard still hides it";
  }
  EXPECT_TRUE(CHideKWOsnap::IsOsnapShown());
  CHideKWOsnap::ShowOsnap(false);
  { CHideKWOsnap guard; }
  EXPECT_FALSE(CHideKWOsnap::IsOsnapShown()) << "a user who had it off keeps it off";
  CHideKWOsnap::ShowOsnap(true);
}

TEST_F(GuardTest, HighlightLastsAsLongAsTheManager) {
  AcDbObjectId a = line(0, 0, 1, 0), b = line(0, 1, 1, 1);
  KwFun::ent::HighLight(b);
  AcDbObjectIdArray ids;
  ids.append(a);
  ids.append(b);
  ids.append(db->layerZero());
  {
    CHighLightManager manager(ids);
    EXPECT_EQ(manager.Highlighted().length(), 1);
    EXPECT_TRUE(KwFun::ent::IsHighLighted(a));
    EXPECT_TRUE(KwFun::ent::IsHighLighted(b));
  }
  EXPECT_FALSE(KwFun::ent::IsHighLighted(a));
  EXPECT_TRUE(KwFun::ent::IsHighLighted(b)) << "highlighted before, highlighted after";
  {
    CHighLightManager one(a);
    EXPECT_TRUE(KwFun::ent::IsHighLighted(a));
    KwFun::ent::Erase(a);
  }
  EXPECT_FALSE(KwFun::ent::IsHighLighted(a)) << "erased meanwhile: the highlight is still taken off";
}

TEST_F(GuardTest, TemporaryEntitiesAreErasedAtScopeEnd) {
  AcDbObjectId kept = line(0, 0, 1, 0), temp = line(0, 1, 1, 1), gone = line(0, 2, 1, 2);
  {
    CEraseEnt a(temp);
    CEraseEnt b(kept);
    EXPECT_EQ(b.Release(), kept);
    CEraseEnt c(gone);
    KwFun::ent::Erase(gone);  // the routine erased it itself
    CEraseEnt d((AcDbObjectId()));
  }
  EXPECT_TRUE(temp.isErased());
  EXPECT_FALSE(kept.isErased());
  EXPECT_TRUE(gone.isErased());
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
}

TEST_F(GuardTest, ATemporaryThatCannotBeErasedIsLogged) {
  AcDbObjectId temp = line(0, 0, 1, 0);
  AcDbEntity* holder = nullptr;
  {
    CEraseEnt guard(temp);
    ASSERT_EQ(acdbOpenAcDbEntity(holder, temp, AcDb::kForRead), Acad::eOk);
  }
  holder->close();
  EXPECT_FALSE(temp.isErased());
  EXPECT_EQ(CErrLog::Instance()->Count(), 1);
}

}  // namespace
