// Entity utilities: erase, copy, class tests, highlighting, id and point lists.
#include <gtest/gtest.h>

#include "arx/acutResbuf.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/KwFunEnt.h"
#include "db/DbTestUtil.h"

namespace {

class EntFunTest : public DbTest {
 protected:
  AcDbObjectId line(double x = 0) { return append(new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 10, 0, 0))); }
  AcDbObjectId arc() { return append(new AcDbArc(AcGePoint3d(0, 0, 0), 5.0, 0.0, 1.0)); }
  AcDbObjectId polyline() {
    auto* pl = new AcDbPolyline;
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(10, 0), 0.5);
    pl->addVertexAt(2, AcGePoint2d(10, 10));
    return append(pl);
  }
};

TEST_F(EntFunTest, EraseAndRestore) {
  AcDbObjectId id = line();
  EXPECT_EQ(KwFun::ent::Erase(id, true), 1);
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(KwFun::ent::Erase(id), 1) << "already erased";
  EXPECT_EQ(KwFun::ent::Erase(id, false), 1);
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(KwFun::ent::Erase(id, false), 1) << "already there";
}

TEST_F(EntFunTest, EraseRefusesWhatCannotBeWritten) {
  struct Case {
    const wchar_t* what;
    AcDb::OpenMode heldMode;  // how another routine holds the entity
    bool lockedLayer;
  };
  const Case cases[] = {
      {L"open for read elsewhere", AcDb::kForRead, false},
      {L"open for write elsewhere", AcDb::kForWrite, false},
      {L"on a locked layer", AcDb::kForNotify, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectId id = line();
    AcDbEntity* held = nullptr;
    if (c.lockedLayer) {
      AcDbEntity* ent = nullptr;
      ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
      addLayer(L"Locked", true);
      ent->setLayer(L"Locked");
      ent->close();
    } else {
      ASSERT_EQ(acdbOpenAcDbEntity(held, id, c.heldMode), Acad::eOk);
    }
    EXPECT_EQ(KwFun::ent::Erase(id), 0);
    if (held) held->close();
    EXPECT_FALSE(id.isErased());
  }
  EXPECT_EQ(KwFun::ent::Erase(AcDbObjectId()), 0);
}

TEST_F(EntFunTest, EraseOfAListDoesEveryIdAndSkipsNullOnes) {
  AcDbObjectId a = line(0), b = line(20), c = line(40);
  AcDbObjectIdArray ids;
  ids.append(a);
  ids.append(AcDbObjectId());
  ids.append(b);
  ids.append(c);
  AcDbEntity* held = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(held, b, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(KwFun::ent::Erase(ids), 0) << "b could not be erased";
  held->close();
  EXPECT_TRUE(a.isErased());
  EXPECT_FALSE(b.isErased());
  EXPECT_TRUE(c.isErased());
  EXPECT_EQ(KwFun::ent::Erase(ids), 1);
  EXPECT_TRUE(b.isErased());
  EXPECT_EQ(KwFun::ent::Erase(AcDbObjectIdArray()), 1);
}

TEST_F(EntFunTest, AnIdOfADeletedDrawingIsRefusedEverywhere) {
  auto* other = new AcDbDatabase(true);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, other->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* ln = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  AcDbObjectId stale;
  ASSERT_EQ(ms->appendAcDbEntity(stale, ln), Acad::eOk);
  ln->close();
  ms->close();
  EXPECT_EQ(KwFun::ent::GetDbFromId(stale), other);
  delete other;
  EXPECT_EQ(KwFun::ent::Erase(stale), 0);
  EXPECT_FALSE(KwFun::ent::GetObjectValid(stale));
  EXPECT_EQ(KwFun::ent::GetDbFromId(stale), nullptr);
  EXPECT_FALSE(KwFun::ent::IsLine(stale));
  AcDbObjectId copy;
  EXPECT_EQ(KwFun::ent::Copy(stale, copy), 0);
  EXPECT_EQ(KwFun::ent::HighLight(stale), 0);
}

TEST_F(EntFunTest, CopyAppendsAnEqualEntityLastInTheSameBlock) {
  addLayer(L"Pits");
  ASSERT_EQ(acdbRegApp(L"WELL"), RTNORM);
  AcDbObjectId id = line(5);
  {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->setLayer(L"Pits");
    resbuf* xd = acutBuildList(AcDb::kDxfRegAppName, L"WELL", AcDb::kDxfXdAsciiString, L"1F", 0);
    ASSERT_EQ(ent->setXData(xd), Acad::eOk);
    acutRelRb(xd);
    ent->close();
  }
  line(50);
  AcDbObjectId copy;
  ASSERT_EQ(KwFun::ent::Copy(id, copy), 1);
  EXPECT_NE(copy, id);
  AcDbObjectIdArray order;
  db->modelSpaceIds(order);
  ASSERT_EQ(order.length(), 3);
  EXPECT_EQ(order.last(), copy);

  AcDbLine* ln = nullptr;
  ASSERT_EQ(acdbOpenObject(ln, copy, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ln->startPoint(), AcGePoint3d(5, 0, 0));
  EXPECT_EQ(ln->endPoint(), AcGePoint3d(15, 0, 0));
  EXPECT_EQ(std::wstring(ln->layer()), L"Pits");
  resbuf* xd = ln->xData(L"WELL");
  ASSERT_NE(xd, nullptr);
  ASSERT_NE(xd->rbnext, nullptr);
  EXPECT_EQ(std::wstring(xd->rbnext->resval.rstring), L"1F");
  acutRelRb(xd);
  ln->close();
  EXPECT_EQ(db->numOpenObjects(), 0);
}

TEST_F(EntFunTest, CopyRefusesWhatIsNoEntityOrErased) {
  AcDbObjectId copy;
  EXPECT_EQ(KwFun::ent::Copy(db->layerZero(), copy), 0);
  AcDbObjectId id = line();
  KwFun::ent::Erase(id);
  EXPECT_EQ(KwFun::ent::Copy(id, copy), 0);
  EXPECT_TRUE(copy.isNull());
}

TEST_F(EntFunTest, ClassTestsReadTheClassWithoutOpening) {
  AcDbObjectId ln = line(), ar = arc(), pl = polyline();
  struct Case {
    AcDbObjectId id;
    const AcRxClass* cls;
    bool want;
  };
  const Case cases[] = {
      {ln, AcDbLine::desc(), true},   {ln, AcDbCurve::desc(), true},      {ln, AcDbEntity::desc(), true},
      {ln, AcDbArc::desc(), false},   {ar, AcDbArc::desc(), true},        {ar, AcDbLine::desc(), false},
      {pl, AcDbCurve::desc(), true},  {pl, AcDbPolyline::desc(), true},   {pl, AcDbLine::desc(), false},
      {ln, nullptr, false},           {AcDbObjectId(), AcDbLine::desc(), false},
      {db->layerZero(), AcDbEntity::desc(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(KwFun::ent::IsKindOf(c.id, c.cls), c.want);
  EXPECT_TRUE(KwFun::ent::IsLine(ln));
  EXPECT_FALSE(KwFun::ent::IsLine(ar));
  EXPECT_TRUE(KwFun::ent::IsArc(ar));
  EXPECT_FALSE(KwFun::ent::IsArc(pl));

  // Open for write by someone else: still answered.
  AcDbEntity* held = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(held, ln, AcDb::kForWrite), Acad::eOk);
  EXPECT_TRUE(KwFun::ent::IsLine(ln));
  held->close();
  // Erased: of no class.
  KwFun::ent::Erase(ar);
  EXPECT_FALSE(KwFun::ent::IsArc(ar));
}

TEST_F(EntFunTest, HighlightAndUnhighlight) {
  AcDbObjectId id = line();
  EXPECT_FALSE(KwFun::ent::IsHighLighted(id));
  EXPECT_EQ(KwFun::ent::HighLight(id), 1);
  EXPECT_TRUE(KwFun::ent::IsHighLighted(id));
  EXPECT_EQ(KwFun::ent::UnHighLight(id), 1);
  EXPECT_FALSE(KwFun::ent::IsHighLighted(id));
  AcDbEntity* held = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(held, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(KwFun::ent::HighLight(id), 0);
  held->close();
  EXPECT_EQ(KwFun::ent::HighLight(db->layerZero()), 0);
}

TEST_F(EntFunTest, RemoveObjIdArrayKeepsTheOrderOfWhatStays) {
  AcDbObjectId a = line(0), b = line(20), c = line(40);
  struct Case {
    std::vector<AcDbObjectId> ids, remove, want;
    int removed;
  };
  const Case cases[] = {
      {{a, b, a, c}, {a}, {b, c}, 2},
      {{a, b, c}, {}, {a, b, c}, 0},
      {{a, b, c}, {c, a}, {b}, 2},
      {{}, {a}, {}, 0},
      {{a, b}, {a, b, c}, {}, 2},
  };
  for (const Case& cs : cases) {
    AcDbObjectIdArray ids, remove;
    for (auto& id : cs.ids) ids.append(id);
    for (auto& id : cs.remove) remove.append(id);
    EXPECT_EQ(KwFun::ent::RemoveObjIdArray(ids, remove), cs.removed);
    ASSERT_EQ(ids.length(), static_cast<int>(cs.want.size()));
    for (int i = 0; i < ids.length(); ++i) EXPECT_EQ(ids[i], cs.want[static_cast<size_t>(i)]);
  }
}

TEST_F(EntFunTest, MoveSamePointsKeepsTheFirstOfEachGroup) {
  struct Case {
    std::vector<AcGePoint3d> pts;
    double tol;
    std::vector<AcGePoint3d> want;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {0.5, 0, 0}, {10, 0, 0}, {10, 0.9, 0}, {0, 0, 0}}, 1.0, {{0, 0, 0}, {10, 0, 0}}},
      {{{0, 0, 0}, {1.0, 0, 0}}, 1.0, {{0, 0, 0}}},
      {{{0, 0, 0}, {1.01, 0, 0}}, 1.0, {{0, 0, 0}, {1.01, 0, 0}}},
      {{{0, 0, 0}, {0, 0, 0.5}}, 1.0, {{0, 0, 0}}},
      {{}, 1.0, {}},
      // A chain of near points is not one group: each is measured against the kept ones.
      {{{0, 0, 0}, {0.8, 0, 0}, {1.6, 0, 0}}, 1.0, {{0, 0, 0}, {1.6, 0, 0}}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray pts;
    for (auto& p : c.pts) pts.append(p);
    EXPECT_EQ(KwFun::ent::MoveSamePoints(pts, c.tol), static_cast<int>(c.pts.size() - c.want.size()));
    ASSERT_EQ(pts.length(), static_cast<int>(c.want.size()));
    for (int i = 0; i < pts.length(); ++i) EXPECT_EQ(pts[i], c.want[static_cast<size_t>(i)]);
  }
}

TEST_F(EntFunTest, ContainFindsAPointAmongTheVertices) {
  AcGePoint3dArray v;
  v.append(AcGePoint3d(0, 0, 0));
  v.append(AcGePoint3d(10000, 0, 0));
  v.append(AcGePoint3d(10000, 5000, 0));
  EXPECT_TRUE(KwFun::ent::Contain(v, AcGePoint3d(10000, 0, 0)));
  EXPECT_TRUE(KwFun::ent::Contain(v, AcGePoint3d(10000 + 1e-9, 0, 0)));
  EXPECT_FALSE(KwFun::ent::Contain(v, AcGePoint3d(10000.01, 0, 0)));
  EXPECT_TRUE(KwFun::ent::Contain(v, AcGePoint3d(10000.01, 0, 0), 0.1));
  EXPECT_FALSE(KwFun::ent::Contain(AcGePoint3dArray(), AcGePoint3d(0, 0, 0)));
}

TEST_F(EntFunTest, ValidityAndDatabaseOfAnId) {
  AcDbObjectId id = line();
  EXPECT_TRUE(KwFun::ent::GetObjectValid(id));
  EXPECT_EQ(KwFun::ent::GetDbFromId(id), db);
  KwFun::ent::Erase(id);
  EXPECT_FALSE(KwFun::ent::GetObjectValid(id));
  EXPECT_EQ(KwFun::ent::GetDbFromId(id), db) << "an erased object still belongs to its drawing";
  EXPECT_FALSE(KwFun::ent::GetObjectValid(AcDbObjectId()));
  EXPECT_EQ(KwFun::ent::GetDbFromId(AcDbObjectId()), nullptr);
}

}  // namespace
