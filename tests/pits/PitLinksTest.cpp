// Pits made by the component logic and their links to rafts and footings
// (extended data on the pit, the raft's list of pits), and the pit
// attachment that brings both sides up to date after edits.
#include <gtest/gtest.h>

#include "arx/db/AcDbLine.h"
#include "base/arxbase/KwFunCad.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/projarx/KWGeoOpr.h"
#include "strips/StripsTestSupport.h"
#include "operations/TarvelOpBase.h"

namespace {

using stripstest::V;

class PitLinks : public stripstest::StripsTest {
 protected:
  void SetUp() override {
    stripstest::StripsTest::SetUp();
    makeCurrent(510);
  }

  template <class T>
  AcDbObjectId addHost(double x0, double y0, double x1, double y1, double top) {
    auto* e = new T;
    EXPECT_TRUE(e->SetBound(testsupport::rect(x0, y0, x1, y1)));
    e->SetBGMode(OdBGData::kDingBG);
    e->SetDingBG(top);
    return append(e);
  }
  AcDbObjectId addRaft(double x0, double y0, double x1, double y1) {
    return addHost<CKwAcMtjc>(x0, y0, x1, y1, 0.0);
  }

  // A pit on a rectangle through the logic, hosted by `host`.
  AcDbObjectId pitOn(AcDbObjectId host, double x0, double y0, double x1, double y1) {
    AcDbPolyline outline = testsupport::rect(x0, y0, x1, y1);
    AcDbObjectId id;
    EXPECT_EQ(logic().Comp_DrawPitOfWellByPoly(host, outline, id), RTNORM);
    return id;
  }

  static CString link(const AcDbObjectId& pit) {
    CString text;
    CKWGeoOpr::GetSimpleInfo(pit, kPitHostAppName, text);
    return text;
  }
  AcDbObjectIdArray listOf(const AcDbObjectId& raftId) {
    AcDbObjectIdArray pits;
    EXPECT_TRUE(with<CKwAcMtjc>(raftId, [&](const CKwAcMtjc& r) { r.GetJK(pits); }));
    return pits;
  }
  void movePit(const AcDbObjectId& pit, double dx, double dy) {
    CKwAcPitOfWell* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, pit, AcDb::kForWrite), Acad::eOk);
    AcGeMatrix3d m;
    m.setToTranslation(AcGeVector3d(dx, dy, 0));
    p->transformBy(m);
    p->close();
  }
  static void attach(const AcDbObjectIdArray& pits, const AcDbObjectIdArray& hosts) {
    COpBasePitOfWell::Instance()->UpdateAttachImp(pits, hosts);
  }
  static AcDbObjectIdArray ids(std::initializer_list<AcDbObjectId> list) {
    AcDbObjectIdArray out;
    for (const auto& id : list) out.append(id);
    return out;
  }
};

TEST_F(PitLinks, APitIsNamedLinkedToItsHostAndListedOnlyByARaft) {
  const AcDbObjectId raft = addRaft(0, 0, 6000, 6000);
  const AcDbObjectId footing = addHost<CKwAcDuJi>(10000, 0, 12000, 2000, -300);
  const AcDbObjectId inRaft = pitOn(raft, 1000, 1000, 2000, 2000);
  const AcDbObjectId inFooting = pitOn(footing, 10500, 500, 11500, 1500);

  EXPECT_EQ(link(inRaft), KwFun::cad::Handle2Str(raft));
  EXPECT_EQ(link(inFooting), KwFun::cad::Handle2Str(footing));
  EXPECT_EQ(listOf(raft), ids({inRaft}));
  EXPECT_TRUE(with<CKwAcPitOfWell>(inRaft, [&](const CKwAcPitOfWell& p) {
    EXPECT_EQ(p.GetComId(), comOfType(510));
    EXPECT_EQ(p.GetName(), CString(L"JK1"));
  }));

  // Taken away again: the raft no longer lists it.
  EXPECT_EQ(logic().Comp_ErasePitOfWell(inRaft), 1);
  EXPECT_TRUE(listOf(raft).isEmpty());
}

TEST_F(PitLinks, DrawnOutlinesAreClosedInTheDrawingAndCirclesTakeTheirOwnOutline) {
  const AcDbObjectId raft = addRaft(0, 0, 6000, 6000);
  AcDbObjectId open = addPoly({{1000, 1000, 0}, {3000, 1000, 0}, {3000, 2000, 0}, {1000, 2000, 0}}, false);
  AcDbObjectId pit;
  AcDbObjectId host = raft;
  ASSERT_EQ(logic().Comp_DrawPitOfWell(host, open, pit), RTNORM);
  EXPECT_TRUE(with<AcDbPolyline>(open, [](const AcDbPolyline& p) { EXPECT_TRUE(p.isClosed()); }));

  AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(4000, 4000, 0), AcGeVector3d::kZAxis, 500));
  AcDbObjectId round;
  ASSERT_EQ(logic().Comp_DrawPitOfWell(host, circle, round), RTNORM);
  AcDbPolyline bound;
  EXPECT_TRUE(with<CKwAcPitOfWell>(round, [&](const CKwAcPitOfWell& p) { EXPECT_TRUE(p.GetBound(bound)); }));
  double area = 0;
  bound.getArea(area);
  EXPECT_NEAR(area, 3.14159265 * 500 * 500, 1.0);
  EXPECT_EQ(listOf(raft), ids({pit, round}));

  // A line is no outline, and without a current component nothing is made.
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
  AcDbObjectId none;
  EXPECT_EQ(logic().Comp_DrawPitOfWell(host, line, none), RTERROR);
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  AcDbObjectId rect = addPoly({{100, 100, 0}, {900, 100, 0}, {900, 900, 0}, {100, 900, 0}}, true);
  EXPECT_EQ(logic().Comp_DrawPitOfWell(host, rect, none), RTERROR);
  EXPECT_EQ(entitiesOf(CKwAcPitOfWell::desc()).length(), 2);
}

// A pit that is made but does not reopen to be named and linked (its layer
// is locked) is taken away again, on both members: no nameless, unlinked pit
// stays, the raft lists only the pit made before, and the layer keeps its lock.
TEST_F(PitLinks, APitThatCannotBeFinishedOnALockedLayerLeavesNothing) {
  const AcDbObjectId raft = addRaft(0, 0, 6000, 6000);
  const AcDbObjectId first = pitOn(raft, 1000, 1000, 2000, 2000);
  const AcDbObjectId layerId = testsupport::layerOf(first);
  ASSERT_FALSE(layerId.isNull());
  testsupport::setLayerLocked(layerId, true);

  AcDbObjectId host = raft;
  AcDbPolyline piece = testsupport::rect(3000, 3000, 4000, 4000);
  AcDbObjectId none;
  EXPECT_EQ(logic().Comp_DrawPitOfWellByPoly(host, piece, none), RTERROR);
  AcDbObjectId drawn = addPoly({{3000, 1000, 0}, {4000, 1000, 0}, {4000, 2000, 0}, {3000, 2000, 0}}, true);
  EXPECT_EQ(logic().Comp_DrawPitOfWell(host, drawn, none), RTERROR);
  EXPECT_TRUE(none.isNull());

  EXPECT_EQ(entitiesOf(CKwAcPitOfWell::desc()), ids({first}));
  EXPECT_EQ(listOf(raft), ids({first}));
  EXPECT_TRUE(testsupport::isLayerLocked(layerId));
}

// The attachment after edits, case by case.
TEST_F(PitLinks, AttachmentFollowsWhereEachPitNowLies) {
  const AcDbObjectId west = addRaft(0, 0, 6000, 6000);
  const AcDbObjectId east = addRaft(6000, 0, 12000, 6000);
  const AcDbObjectIdArray hosts = ids({west, east});

  // Moved within its raft: the link stays, the list is left as it was.
  const AcDbObjectId stays = pitOn(west, 1000, 1000, 2000, 2000);
  movePit(stays, 500, 500);
  attach(ids({stays}), hosts);
  EXPECT_EQ(link(stays), KwFun::cad::Handle2Str(west));
  EXPECT_EQ(listOf(west), ids({stays}));

  // Moved into the other raft, which covers it: relinked on both sides.
  const AcDbObjectId moves = pitOn(west, 3000, 3000, 4000, 4000);
  movePit(moves, 5000, 0);
  attach(ids({moves}), hosts);
  EXPECT_EQ(link(moves), KwFun::cad::Handle2Str(east));
  EXPECT_EQ(listOf(west), ids({stays}));
  EXPECT_EQ(listOf(east), ids({moves}));

  // Moved onto the joint, so that neither raft covers it: no link, no raft.
  movePit(moves, -2500, 0);  // now 5500..6500
  attach(ids({moves}), hosts);
  EXPECT_TRUE(link(moves).IsEmpty());
  EXPECT_TRUE(listOf(east).isEmpty());
  EXPECT_EQ(listOf(west), ids({stays}));

  // Without a link it takes every raft it overlaps; its data names the last.
  attach(ids({moves}), hosts);
  EXPECT_EQ(link(moves), KwFun::cad::Handle2Str(east));
  EXPECT_EQ(listOf(west), ids({stays, moves}));
  EXPECT_EQ(listOf(east), ids({moves}));
}

TEST_F(PitLinks, AttachmentDropsListedIdsThatAreNoLongerPits) {
  const AcDbObjectId raft = addRaft(0, 0, 6000, 6000);
  const AcDbObjectId kept = pitOn(raft, 1000, 1000, 2000, 2000);
  const AcDbObjectId gone = pitOn(raft, 3000, 3000, 4000, 4000);
  ASSERT_TRUE(KwFun::ent::Erase(gone, true));
  ASSERT_EQ(listOf(raft).length(), 2);
  // Hosts without a raft: only the stored link counts.
  attach(ids({kept}), AcDbObjectIdArray());
  EXPECT_EQ(listOf(raft), ids({kept}));
  EXPECT_EQ(link(kept), KwFun::cad::Handle2Str(raft));

  // A link to a raft that no longer covers the pit is removed on both sides
  // even when no host is offered.
  movePit(kept, 10000, 0);
  attach(ids({kept}), AcDbObjectIdArray());
  EXPECT_TRUE(link(kept).IsEmpty());
  EXPECT_TRUE(listOf(raft).isEmpty());
}

}  // namespace
