// The typed open-object guard and the id-list utilities of the module.
#include <gtest/gtest.h>

#include "common/IdArrayUtils.h"
#include "common/TKwAcDbOpenAcTion.h"
#include "db/DbTestUtil.h"

namespace {

class OpenGuard : public DbTest {
 protected:
  AcDbObjectId polyline() {
    auto* pl = new AcDbPolyline;
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(10, 0));
    return append(pl);
  }
};

TEST_F(OpenGuard, WrongClassAnswers46AndLeavesNothingOpen) {
  AcDbObjectId id = polyline();
  {
    TKwAcDbOpenAcTion<AcDbLine> guard;
    AcDbLine* line = nullptr;
    EXPECT_EQ(guard.Open(line, id, AcDb::kForRead, false, L"OpenGuardTest", __LINE__), 46);
    EXPECT_EQ(line, nullptr);
    EXPECT_EQ(db->numOpenObjects(), 0);
  }
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  obj->close();
}

TEST_F(OpenGuard, BaseClassesAcceptDerivedObjects) {
  AcDbObjectId id = polyline();
  TKwAcDbOpenAcTion<AcDbCurve> guard;
  AcDbCurve* curve = nullptr;
  ASSERT_EQ(guard.Open(curve, id, AcDb::kForRead, false, L"", 0), 0);
  EXPECT_TRUE(curve->isKindOf(AcDbPolyline::desc()));
}

TEST_F(OpenGuard, ReopenForWriteThenTheDestructorCloses) {
  AcDbObjectId id = polyline();
  {
    TKwAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(guard.Open(pl, id, AcDb::kForRead, false, L"", 0), 0);
    EXPECT_TRUE(pl->isReadEnabled());
    guard.Close();
    EXPECT_EQ(db->numOpenObjects(), 0);
    pl = nullptr;
    ASSERT_EQ(guard.Open(pl, id, AcDb::kForWrite, false, L"", 0), 0);
    EXPECT_TRUE(pl->isWriteEnabled());
    // Opening again with the same guard never leaves the earlier object open.
    ASSERT_EQ(guard.Open(pl, id, AcDb::kForRead, false, L"", 0), 0);
    EXPECT_EQ(db->numOpenObjects(), 1);
  }
  EXPECT_EQ(db->numOpenObjects(), 0);
}

TEST_F(OpenGuard, FailedOpensPassTheStatusAndKeepThePointer) {
  AcDbObjectId id = polyline();
  AcDbObject* writer = nullptr;
  ASSERT_EQ(acdbOpenObject(writer, id, AcDb::kForWrite), Acad::eOk);
  AcDbPolyline* sentinel = reinterpret_cast<AcDbPolyline*>(0x1);
  AcDbPolyline* pl = sentinel;
  TKwAcDbOpenAcTion<AcDbPolyline> guard;
  EXPECT_EQ(guard.Open(pl, id, AcDb::kForRead, false, L"caller", 7), Acad::eWasOpenForWrite);
  EXPECT_EQ(pl, sentinel);
  EXPECT_EQ(CKwAcDbOpenAction::LastFailure().line, 7);
  writer->erase();
  writer->close();
  EXPECT_EQ(guard.Open(pl, id, AcDb::kForRead, false, L"", 0), Acad::eWasErased);
  EXPECT_EQ(guard.Open(pl, AcDbObjectId(), AcDb::kForRead, false, L"", 0) != 0, true);
  EXPECT_EQ(pl, sentinel);
}

TEST_F(OpenGuard, GuardWithNothingOpenClosesNothing) {
  TKwAcDbOpenAcTion<AcDbEntity> guard;
  guard.Close();
  guard.Close();
  EXPECT_EQ(db->numOpenObjects(), 0);
}

TEST_F(OpenGuard, IdListUtilities) {
  AcDbObjectId a = polyline(), b = polyline(), c = polyline();
  auto ids = [](std::initializer_list<AcDbObjectId> l) {
    AcDbObjectIdArray arr;
    for (auto& i : l) arr.append(i);
    return arr;
  };
  AcDbObjectIdArray list = ids({a, b, a, c});
  RemoveIdsOf(list, ids({a}));
  EXPECT_EQ(list, ids({b, c}));
  RemoveIdsOf(list, ids({}));
  EXPECT_EQ(list, ids({b, c}));

  AcDbObjectIdArray repeated = ids({a, b, a});
  RemoveSameIds(repeated);
  EXPECT_EQ(repeated, ids({a, b}));

  struct IntCase {
    std::vector<int> in, out;
  };
  for (const auto& k : {IntCase{{3, 1, 3, 2, 1}, {3, 1, 2}}, IntCase{{5, 5, 5}, {5}}, IntCase{{}, {}}}) {
    AcArray<int> v;
    for (int x : k.in) v.append(x);
    RemoveSameInts(v);
    std::vector<int> got;
    for (int i = 0; i < v.length(); ++i) got.push_back(v[i]);
    EXPECT_EQ(got, k.out);
  }
}

}  // namespace
