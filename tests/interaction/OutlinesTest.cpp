// The outline input of the interaction layer: corners, rectangles, paths, the
// projecting outline drawn edge by edge and the wall border.
#include <gtest/gtest.h>

#include "arx/acadstd.h"
#include "base/arxbase/KwFunEnt.h"
#include "base/arxbase/KwLayer.h"
#include "entities/EntityTestSupport.h"
#include "geometry/KwPoly.h"
#include "entities/KwEntities.h"
#include "interaction/CADInterCmnTarvel.h"
#include "kernel/vxpub/VxPubFun.h"
#include "kernel_input/InputTestSupport.h"
#include "mfc/dialogs/MessageBox.h"

namespace {

class Outlines : public inputtest::InputTest {
 protected:
  void SetUp() override {
    inputtest::InputTest::SetUp();
    tarvel::ui::clearMessageBoxLog();
  }
  static CCADInterCmnTarvel& inter() { return *CCADInterCmnTarvel::Instance(); }

  // Constant width of a polyline (-1 when it has none or does not open).
  static double widthOf(const AcDbObjectId& id) {
    AcDbPolyline* pl = nullptr;
    if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk) return -2;
    double w = -1;
    if (pl->getConstantWidth(w) != Acad::eOk) w = -1;
    pl->close();
    return w;
  }
  static double lengthOf(const AcDbObjectId& id) {
    AcDbCurve* c = nullptr;
    if (acdbOpenObject(c, id, AcDb::kForRead) != Acad::eOk) return -1;
    double end = 0, d = 0;
    c->getEndParam(end);
    c->getDistAtParam(end, d);
    c->close();
    return d;
  }
};

TEST_F(Outlines, CornersInOrderReplacingTheList) {
  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(9, 9, 9));
  queue(L"0,0\n3000,-2000\n");
  ASSERT_EQ(inter().GetRectCorners(corners), RTNORM);
  ASSERT_EQ(corners.length(), 4);
  const AcGePoint3d expect[] = {{0, 0, 0}, {3000, 0, 0}, {3000, -2000, 0}, {0, -2000, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(corners[i].isEqualTo(expect[i])) << i;
  EXPECT_TRUE(said(L"请输入第一点:"));
  EXPECT_TRUE(said(L"请输入第二点:"));
  queue(L"0,0\n*Cancel*\n");
  EXPECT_EQ(inter().GetRectCorners(corners), RTCAN);
  EXPECT_EQ(corners.length(), 4);  // unchanged
}

TEST_F(Outlines, RectanglesAreAppendedOrNothingIsLeft) {
  using Member = int (CCADInterCmnTarvel::*)(AcDbObjectId&);
  for (Member draw : {&CCADInterCmnTarvel::DrawRectDirect, &CCADInterCmnTarvel::DrawRectPoly,
                      &CCADInterCmnTarvel::DrawRectAndRotate}) {
    AcDbObjectIdArray all;
    db->modelSpaceIds(all);
    KwFun::ent::Erase(all, true);
    AcDbObjectId id;
    queue(L"0,0\n1000,500\n0\n");  // the rotation takes 0 degrees
    ASSERT_EQ((inter().*draw)(id), RTNORM);
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(enttest::samePoly(*pl, {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}}, true));
    pl->close();
    tarvel::inputQueue().clear();

    // The drawing refuses the polyline: -5001 and nothing in the drawing.
    int before = entityCount();
    AcDbObjectId none;
    queue(L"0,0\n1000,500\n0\n");
    {
      VxPubFun::CAppendRefusal refusal(0);
      EXPECT_EQ((inter().*draw)(none), RTERROR);
    }
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(entityCount(), before);
    tarvel::inputQueue().clear();
  }
}

TEST_F(Outlines, DrawnShapesAndWhatACancelAnswers) {
  struct Case {
    int (CCADInterCmnTarvel::*draw)(AcDbObjectId&);
    const wchar_t* answers;
    int cancelled;
  };
  const Case cases[] = {{&CCADInterCmnTarvel::DrawRect, L"0,0\n1000,500\n", RTCAN},
                        {&CCADInterCmnTarvel::DrawRectNoCancel, L"0,0\n1000,500\n", RTERROR},
                        {&CCADInterCmnTarvel::DrawCircle, L"0,0\n500\n", RTERROR},
                        {&CCADInterCmnTarvel::DrawAreaPath, L"0,0\n1000,0\n1000,500\n\n", RTERROR}};
  for (const Case& c : cases) {
    AcDbObjectId id;
    queue(c.answers);
    ASSERT_EQ((inter().*c.draw)(id), RTNORM);
    EXPECT_FALSE(id.isNull());
    int before = entityCount();
    queue(L"*Cancel*\n");
    AcDbObjectId none;
    EXPECT_EQ((inter().*c.draw)(none), c.cancelled);
    EXPECT_EQ(entityCount(), before);
  }
  // An area path needs three vertices.
  queue(L"0,0\n1000,0\n\n*Cancel*\n");
  AcDbObjectId two;
  EXPECT_EQ(inter().DrawAreaPath(two), RTERROR);
}

TEST_F(Outlines, ClosedPathsNeedAnAreaOfTen) {
  AcDbObjectId id;
  queue(L"0,0\n4,0\n4,4\n\n");  // area 8
  EXPECT_EQ(inter().DrawClosedPath(id), RTERROR);
  queue(L"10.4,0\n20.4,0\n20.4,2\n\n");  // area 10, rounded a unit in the last place short
  EXPECT_EQ(inter().DrawClosedPath(id), RTNORM);
  queue(L"0,0\n5,0\n5,4\n\n");  // area 10
  ASSERT_EQ(inter().DrawClosedPath(id), RTNORM);
  EXPECT_EQ(KwPoly::IsClose(id), 1);
  // A path of one vertex is not drawn; nothing stays.
  int before = entityCount();
  queue(L"0,0\n\n*Cancel*\n");
  AcDbObjectId none;
  EXPECT_EQ(inter().DrawPath(none), RTERROR);
  EXPECT_EQ(entityCount(), before);
}

// Three edges of a rectangle; the fourth is the closing line.
TEST_F(Outlines, ProjectingOutlineWithItsClosingLine) {
  queue(L"0,0\n3000,0\n3000,2000\n0,2000\n\n"
        L"1500,0\n\n");  // the first edge is wall-side
  AcDbObjectIdArray chains;
  AcGePoint3d start;
  ASSERT_EQ(inter().DrawOuterComEdges(chains, start), RTNORM);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 0)));
  ASSERT_EQ(chains.length(), 2);
  EXPECT_DOUBLE_EQ(widthOf(chains[0]), 0);  // wall-side: no width
  EXPECT_NEAR(lengthOf(chains[0]), 3000, 1e-6);
  EXPECT_DOUBLE_EQ(widthOf(chains[1]), 50);
  EXPECT_NEAR(lengthOf(chains[1]), 2000 + 3000 + 2000, 1e-6);
  // The drawn edges and the closing line are gone; the chains are all that is left.
  EXPECT_EQ(entityCount(), 2);
}

TEST_F(Outlines, ProjectingOutlineClosingGapsAndLeftOverChains) {
  // Ends 5 from the start: a closing line of length 5 is the last edge.
  queue(L"0,0\n3000,0\n3000,2000\n0,2000\n0,5\n\n"
        L"1500,0\n0,2.5\n\n");  // the first edge and the closing line are wall-side
  AcDbObjectIdArray chains;
  AcGePoint3d start;
  ASSERT_EQ(inter().DrawOuterComEdges(chains, start), RTNORM);
  ASSERT_EQ(chains.length(), 2);
  EXPECT_NEAR(lengthOf(chains[0]), 3005, 1e-6);
  EXPECT_DOUBLE_EQ(widthOf(chains[1]), 50);
  tarvel::inputQueue().clear();

  // Ends 0.5 from the start: no closing line, the chain counts as closed.
  // With the second edge wall-side the projecting edges form two chains
  // (the gap of 0.5 keeps the first edge apart): both are kept, in order.
  AcDbObjectIdArray all;
  db->modelSpaceIds(all);
  KwFun::ent::Erase(all, true);
  queue(L"0,0\n3000,0\n3000,2000\n0,2000\n0,0.5\n\n"
        L"3000,1000\n\n");
  ASSERT_EQ(inter().DrawOuterComEdges(chains, start), RTNORM);
  ASSERT_EQ(chains.length(), 3);
  EXPECT_DOUBLE_EQ(widthOf(chains[0]), 50);
  EXPECT_NEAR(lengthOf(chains[0]), 3000, 1e-6);
  EXPECT_DOUBLE_EQ(widthOf(chains[1]), 0);
  EXPECT_NEAR(lengthOf(chains[1]), 2000, 1e-6);
  EXPECT_DOUBLE_EQ(widthOf(chains[2]), 50);
  EXPECT_NEAR(lengthOf(chains[2]), 3000 + 1999.5, 1e-6);
  EXPECT_EQ(entityCount(), 3);
}

TEST_F(Outlines, WallSidePicksThatMissTheChainAreAskedAgainAndEscKeepsTheLines) {
  AcDbObjectId other = line(0, 5000, 1000, 5000);
  queue(L"0,0\n3000,0\n3000,2000\n0,2000\n\n"
        L"500,5000\n\n"  // not an edge of the chain
        L"*Cancel*\n");
  AcDbObjectIdArray chains;
  AcGePoint3d start;
  EXPECT_EQ(inter().DrawOuterComEdges(chains, start), RTERROR);
  EXPECT_EQ(count(L"选择出挑边出现错误，请重新选择出挑边："), 1u);
  // The three drawn lines and the closing line, for the caller to erase.
  ASSERT_EQ(chains.length(), 4);
  for (int i = 0; i < chains.length(); ++i) EXPECT_FALSE(chains[i].isErased());
  EXPECT_FALSE(chains.contains(other));
}

TEST_F(Outlines, ARefusedClosingLineEndsTheOutlineWithTheDrawnLinesListed) {
  queue(L"0,0\n3000,0\n3000,2000\n0,2000\n\n1500,0\n\n");
  AcDbObjectIdArray chains;
  AcGePoint3d start;
  {
    VxPubFun::CAppendRefusal refusal(3);  // the three drawn lines go in, the closing line does not
    EXPECT_EQ(inter().DrawOuterComEdges(chains, start), RTERROR);
  }
  ASSERT_EQ(chains.length(), 3);
  for (int i = 0; i < chains.length(); ++i) EXPECT_FALSE(chains[i].isErased());
  EXPECT_EQ(entityCount(), 3);
}

TEST_F(Outlines, WallBorderPickedAsACurve) {
  addLayer(L"KW_砼外墙");
  auto* w = new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 240);
  w->setLayer(L"KW_砼外墙");
  AcDbObjectId wall = append(w);
  queue(L"3000,120\n");
  AcDbObjectId curve;
  ASSERT_EQ(inter().PickWallBorderOutline(curve), RTNORM) << tarvel::toUtf8(tarvel::transcript().text());
  // Only the wall layers were shown while the user picked; the others are back.
  EXPECT_FALSE(KwLayer::IsLayerOff(L"0"));
  EXPECT_NEAR(lengthOf(curve), 6000, 1e-6);
  EXPECT_FALSE(wall.isErased());
  // Refused by the drawing: nothing is left.
  int before = entityCount();
  queue(L"3000,120\n");
  AcDbObjectId none;
  {
    VxPubFun::CAppendRefusal refusal(0);
    EXPECT_EQ(inter().PickWallBorderOutline(none), RTERROR);
  }
  EXPECT_EQ(entityCount(), before);
  queue(L"*Cancel*\n");
  EXPECT_EQ(inter().PickWallBorderOutline(none), RTERROR);
}

}  // namespace
