// The commands that place components with the jigs, run as the user runs
// them: their loops, the repeat checks after placement, the bars they show and
// hide, the turn of ramps and steps, free segments and the light well from a
// clicked room.
#include "PlacementTestSupport.h"

#include <cmath>

#include "kernel/check/ElevationRange.h"
#include "operations/TarvelSGD.h"
#include "project/AccessProject.h"
#include "shell/CmdsTarvel.h"
#include "ui/DlgDrawHJD.h"
#include "ui/DlgLeftWidth.h"

using namespace placementtest;

namespace {

// Runs the placing commands with all their answers queued beforehand, then counts the entities of
// the class concerned and reads the message boxes, the bars and the transcript. Most commands
// place one component after another, so the answers finish with a cancel or an extra empty line
// that ends the loop. A component of the right type is made current before the command starts. The
// message box log goes on growing from one run to the next, so tests that compare it after several
// runs clear it in between or count on the earlier runs having shown nothing.
class PlacementCommands : public PlacementTest {};

TEST_F(PlacementCommands, AFreeLineComponentOverAnotherIsTakenAwayWithTheBoxButUserLineComponentsAreNotChecked) {
  makeCurrent(808);
  // Three lines are drawn, each ended by an empty answer. The second lies on the first and is
  // taken away, the third is 3000 off and stays, which leaves two.
  runWith(L"KW_LX_DRAWPSG_FREE", L"0,0\n6000,0\n\n0,0\n6000,0\n\n0,3000\n6000,3000\n\n*Cancel*\n");
  EXPECT_EQ(entitiesOf(CKwAcPSG::desc()).length(), 2);
  EXPECT_EQ(barstest::boxTexts(), std::vector<std::wstring>{L"构件重复，请重新布置:"});
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].caption, L"");

  tarvel::ui::clearMessageBoxLog();
  makeCurrent(902);
  // The same line twice, as above, but for this type both stay and no box appears.
  runWith(L"CMD_OC_DRAWLINECOM", L"0,0\n6000,0\n\n0,0\n6000,0\n\n*Cancel*\n");
  EXPECT_EQ(entitiesOf(CKwAcLineCom::desc()).length(), 2);
  EXPECT_TRUE(tarvel::ui::messageBoxLog().empty());
}

TEST_F(PlacementCommands, OnlyAPostCastStripRepeatsAnotherWhateverTheirElevations) {
  struct Case {
    short type;
    const wchar_t* command;
    AcRxClass* cls;
    int left;  // after a second one over the first, raised by 500
  };
  // The strip's second copy goes, leaving 1, and the drain's stays, leaving 2, although the first
  // of each has been raised in the same way.
  const Case cases[] = {{809, L"CMD_LX_DRAWHJD", CKwAcHJD::desc(), 1}, {808, L"KW_LX_DRAWPSG_FREE", CKwAcPSG::desc(), 2}};
  double y = 0;
  for (const Case& c : cases) {
    makeCurrent(c.type);
    const std::wstring line = L"0," + std::to_wstring(y) + L"\n6000," + std::to_wstring(y) + L"\n\n";
    runWith(c.command, line + L"*Cancel*\n");
    AcDbObjectIdArray first = entitiesOf(c.cls);
    ASSERT_EQ(first.length(), 1);
    double bottom = 0, top = 0, raisedBottom = 0, raisedTop = 0;
    ASSERT_TRUE(tarvel_kernel::elevationRange(first[0], bottom, top));
    {
      CKwAcMultiLineEnt* ent = nullptr;
      ASSERT_EQ(acdbOpenObject(ent, first[0], AcDb::kForWrite), Acad::eOk);
      AcGeDoubleArray bottoms, tops;
      ent->GetNodeDiBGArr(bottoms);
      ent->GetNodeDingBGArr(tops);
      // Bottoms and tops go up by the same 500 at every node, so the component moves without
      // changing its height.
      for (int i = 0; i < bottoms.length(); ++i) bottoms[i] += 500;
      for (int i = 0; i < tops.length(); ++i) tops[i] += 500;
      ent->SetNodeDiBGArr(bottoms);
      ent->SetNodeDingBGArr(tops);
      // Closed here because the elevation range is read from the same entity next.
      ent->close();
    }
    ASSERT_TRUE(tarvel_kernel::elevationRange(first[0], raisedBottom, raisedTop));
    // Makes sure that the raise took effect. Without a real difference in elevation the repeat
    // below would test nothing new.
    ASSERT_GT(raisedTop - top, 100.0) << "the first one stands higher now";
    tarvel::ui::clearMessageBoxLog();
    runWith(c.command, line + L"*Cancel*\n");
    EXPECT_EQ(entitiesOf(c.cls).length(), c.left) << c.type;
    // A box is expected exactly where the copy was removed, so the strip gives one and the drain
    // none.
    EXPECT_EQ(barstest::boxTexts().size(), c.left == 1 ? 1u : 0u) << c.type;
    // The next type is drawn 5000 further up, clear of this one.
    y += 5000;
  }
}

TEST_F(PlacementCommands, ALineComponentWithAnArcIsPlacedAsItsPieces) {
  makeCurrent(805);
  // A straight run, then a tangent arc: two eaves.
  runWith(L"KW_LX_DRAWTY_FREE", L"0,0\n4000,0\nA\n6000,2000\n\n*Cancel*\n");
  // One drawn path gives two components. The arc leaves 4000,0 in the direction of the line and
  // ends at 6000,2000, a quarter circle of radius 2000 about 4000,2000.
  EXPECT_EQ(entitiesOf(CKwAcTY::desc()).length(), 2);
}

TEST_F(PlacementCommands, StripsTakeTheirBarAndTheBarIsHiddenAtTheEnd) {
  makeCurrent(809);
  runWith(L"CMD_LX_DRAWHJD", L"@choose 200 靠左\n3000,0\n3000,6000\n\n*Cancel*\n");
  CDlgDrawHJD* bar = CManageDlgHJD::Instance()->GetDrawHJDDlg();
  // The bar must still exist after the command: it is hidden at the end, not destroyed, so its
  // visibility can be asked.
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsWindowVisible());
  AcDbObjectIdArray strips = entitiesOf(CKwAcHJD::desc());
  ASSERT_EQ(strips.length(), 1);
  // The choice 靠左 in the bar comes out as a left width of 0.
  ASSERT_TRUE(with<CKwAcHJD>(strips[0], [](CKwAcHJD& h) { EXPECT_DOUBLE_EQ(h.GetLeftWidth(), 0.0); }));
}

TEST_F(PlacementCommands, ParapetBoardsTakeTheLeftWidthBarLoseRepeatsSilentlyAndHideTheBar) {
  makeCurrent(814);
  // The bar's text is given before the first point, so all the boards take 30. The second board
  // repeats the first and the third lies 4000 away.
  runWith(L"KW_LX_DRAWLB_FREE", L"@text 200 30\n0,0\n5000,0\n\n0,0\n5000,0\n\n0,4000\n5000,4000\n\n*Cancel*\n");
  AcDbObjectIdArray boards = entitiesOf(CKwAcRailingBoard::desc());
  ASSERT_EQ(boards.length(), 2);
  for (int i = 0; i < boards.length(); ++i)
    ASSERT_TRUE(with<CKwAcRailingBoard>(boards[i], [](CKwAcRailingBoard& b) { EXPECT_DOUBLE_EQ(b.GetLeftWidth(), 30.0); }));
  EXPECT_TRUE(tarvel::ui::messageBoxLog().empty());
  CDlgLeftWidth* bar = CManageDlgTarvel::Instance()->GetLeftWidthDlg();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsWindowVisible());
}

// On a locked layer the drawing takes a new component but will not let it be
// erased the plain way: one that repeats a component there is still taken
// away (with the box where the command shows one), and the layer stays locked.
TEST_F(PlacementCommands, ARepeatOnALockedLayerIsTakenAwayAndTheLayerStaysLocked) {
  struct Case {
    short type;
    const wchar_t* command;
    const wchar_t* answers;
    AcRxClass* cls;
    // The box texts expected from the second run; an empty list means that the repeat is removed
    // without a word.
    std::vector<std::wstring> boxes;
  };
  const Case cases[] = {
      {808, L"KW_LX_DRAWPSG_FREE", L"0,0\n6000,0\n\n*Cancel*\n", CKwAcPSG::desc(), {L"构件重复，请重新布置:"}},
      {814, L"KW_LX_DRAWLB_FREE", L"0,3000\n6000,3000\n\n*Cancel*\n", CKwAcRailingBoard::desc(), {}},
      {818, L"KW_LX_SGD_DRAW_RECT", L"0,6000\n6000,12000\n\n", CKwAcSGD::desc(), {L"同一类型施工段不能重复布置!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(barstest::utf8(c.command));
    makeCurrent(c.type);
    runWith(c.command, c.answers);
    const AcDbObjectIdArray first = entitiesOf(c.cls);
    ASSERT_EQ(first.length(), 1);
    const AcDbObjectId layerId = testsupport::layerOf(first[0]);
    // The lock comes after the first component, since its layer is known only from the component
    // placed on it.
    testsupport::setLayerLocked(layerId, true);
    tarvel::ui::clearMessageBoxLog();
    runWith(c.command, c.answers);
    const AcDbObjectIdArray left = entitiesOf(c.cls);
    ASSERT_EQ(left.length(), 1);
    // The one that stays must be the earlier component, not the new copy.
    EXPECT_EQ(left[0], first[0]);
    EXPECT_EQ(barstest::boxTexts(), c.boxes);
    EXPECT_TRUE(testsupport::isLayerLocked(layerId));
    // The lock must not carry over: the next case places its first component on an unlocked layer.
    testsupport::setLayerLocked(layerId, false);
  }
  // Removing a component from a locked layer must not leave any object open.
  EXPECT_EQ(db->numOpenObjects(), 0);
}

TEST_F(PlacementCommands, RampsAndStepsAreTurnedAboutTheirInsertionPoint) {
  struct Case {
    short type;
    const wchar_t* command;
    AcRxClass* cls;
  };
  const Case cases[] = {{807, L"CMD_LX_DRAWPD", CKwAcPD::desc()}, {806, L"CMD_LX_DRAWSTEP", CKwAcStep::desc()}};
  for (const Case& c : cases) {
    makeCurrent(c.type);
    // Each insertion point is followed by an answer for the turn: 90 for the first, an empty one
    // for the second.
    runWith(c.command, L"2000,1000\n90\n8000,1000\n\n*Cancel*\n");  // the second one stays as placed
    AcDbObjectIdArray ids = entitiesOf(c.cls);
    ASSERT_EQ(ids.length(), 2);
    // A turn of 90 degrees takes the X axis to the Y axis; the unturned one keeps X.
    const AcGeVector3d turned[] = {AcGeVector3d::kYAxis, AcGeVector3d::kXAxis};
    const AcGePoint3d at[] = {{2000, 1000, 0}, {8000, 1000, 0}};
    for (int i = 0; i < 2; ++i)
      ASSERT_TRUE(with<CKwAcDotEnt>(ids[i], [&](CKwAcDotEnt& d) {
        // The insertion point must be where it was clicked, which holds only if the turn is made
        // about that very point.
        EXPECT_TRUE(d.GetInsertPt().isEqualTo(at[i])) << i;
        EXPECT_TRUE(d.GetVctX().isEqualTo(turned[i], AcGeTol(1e-9, 1e-9))) << i;
      }));
  }
}

TEST_F(PlacementCommands, PointAreaAndWellPlacementsRepeatUntilTheUserEnds) {
  makeCurrent(904);
  runWith(L"CMD_OC_DRAWCUBECOM", L"0,0\n2000,0\n4000,0\n*Cancel*\n");
  EXPECT_EQ(entitiesOf(CKwAcCubeCom::desc()).length(), 3);
  makeCurrent(903);
  // Two triangles, each closed by an empty answer. The third empty answer comes where a new
  // outline would start and ends the command.
  runWith(L"CMD_OC_DRAWAREACOM", L"0,0\n1000,0\n1000,1000\n\n0,2000\n1000,2000\n1000,3000\n\n\n");
  EXPECT_EQ(entitiesOf(CKwAcAreaCom::desc()).length(), 2);
  runWith(L"KW_LX_TJING_DRAWFREE", L"0,0\n1000,0\n1000,1000\n\n*Cancel*\n");
  EXPECT_EQ(entitiesOf(CKwAcWell::desc()).length(), 1);
  // A round well of two arcs, ended on its start; then Enter after two
  // points ends the command, saying why that outline made nothing.
  tarvel::transcript().clear();
  // The round outline is centred on 6000,0 with a radius of 1000. Returning to 5000,0 finishes it
  // without an empty answer, so the next two points already belong to another outline.
  runWith(L"KW_LX_TJING_DRAWFREE", L"5000,0\nA\n6000,1000\n7000,0\n5000,0\n0,5000\n1000,5000\n\n");
  AcDbObjectIdArray wells = entitiesOf(CKwAcWell::desc());
  // The earlier triangle and the round one; the outline of two points added nothing.
  ASSERT_EQ(wells.length(), 2);
  CKwAcWell* round = nullptr;
  ASSERT_EQ(acdbOpenObject(round, wells[1], AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(round->GetArea(), M_PI * 1000 * 1000, 1e-3);
  round->close();
  EXPECT_NE(tarvel::transcript().text().find(L"点数不足，不能闭合。"), std::wstring::npos);
  makeCurrent(812);
  runWith(L"CMD_LX_DRAWBAF", L"0,0\n6000,0\n6000,6000\n0,6000\n\n*Cancel*\n");
  EXPECT_EQ(entitiesOf(CKwAcBuildArea::desc()).length(), 1);
}

TEST_F(PlacementCommands, FreeSegmentsAreNumberedAmongAllAndARepeatIsRefused) {
  AcDbObjectId older = segment(L"SGD-X", L"一次结构", 0, 0);  // (0, 0) to (1000, 1000)
  makeCurrent(818);
  runWith(L"KW_LX_SGD_DRAW_FREE",
          L"2000,0\n3000,0\n3000,1000\n\n"
          L"4000,0\n5000,0\n5000,1000\n\n"
          L"2000,0\n3000,0\n3000,1000\n\n*Cancel*\n");
  // The third outline equals the first new one, so there is exactly one box and the total is the
  // older segment plus two.
  EXPECT_EQ(barstest::boxTexts(), std::vector<std::wstring>{L"同一类型施工段不能重复布置!"});
  AcDbObjectIdArray segments = entitiesOf(CKwAcSGD::desc());
  ASSERT_EQ(segments.length(), 3);
  EXPECT_EQ(segments[0], older);
  // The order is counted with the older segment in the drawing: the first new one gets 1 and the
  // second 2.
  EXPECT_EQ(GetSGDOrder(segments[1]), 1);
  EXPECT_EQ(GetSGDOrder(segments[2]), 2);
}

TEST_F(PlacementCommands, NoFreeSegmentsOnAFloorOfSeveralStoreys) {
  int upper = -1;
  ASSERT_TRUE(CAccessProject_FloorTable().InsertFloor(L"2-3层", 2, upper));
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurFloorID(upper));
  int comId = -1;
  // Components belong to a floor, so a segment component has to be made on the new floor before it
  // can be current there.
  ASSERT_TRUE(CAccessProject_ComponentsTable().InsertGJ(818, upper, L"SGD2", comId));
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comId));
  runWith(L"KW_LX_SGD_DRAW_FREE", L"0,0\n1000,0\n1000,1000\n\n");
  EXPECT_EQ(barstest::boxTexts(), std::vector<std::wstring>{L"标准层及错层不允许布置施工段"});
  // The command must stop before it asks for a start point, not merely throw the outline away
  // afterwards.
  EXPECT_FALSE(said(L"指定起点"));
  EXPECT_EQ(entityCount(), 0);
}

TEST_F(PlacementCommands, ALightWellFillsTheRoomClickedIntoAndTheBoundaryGoes) {
  room(0, 0, 4000);
  runWith(L"CMD_LX_DRAWWELL", L"\n1000,1000\n");
  AcDbObjectIdArray wells = entitiesOf(CKwAcWell::desc());
  ASSERT_EQ(wells.length(), 1);
  ASSERT_TRUE(with<CKwAcWell>(wells[0], [](CKwAcWell& w) { EXPECT_NEAR(w.GetArea(), 16e6, 1e-3); }));
  // The joined boundary is a polyline used only to build the well, and it must be erased once the
  // well exists.
  EXPECT_EQ(entitiesOf(AcDbPolyline::desc()).length(), 0);
  EXPECT_EQ(entityCount(), 4 + 1);
  // Outside the room: the box, and nothing made.
  runWith(L"CMD_LX_DRAWWELL", L"\n9000,9000\n");
  // The log was not cleared after the first run, so a single text also shows that the successful
  // run brought up no box.
  EXPECT_EQ(barstest::boxTexts(), std::vector<std::wstring>{L"不能在这里生成天井!"});
  EXPECT_EQ(entityCount(), 4 + 1);
}

TEST_F(PlacementCommands, BodiesAlongDrawnPathsBuildFromTheirPiecesUntilAPathIsNotDrawn) {
  struct Case {
    short type;
    void (CCmdsTarvel::*body)();
    AcRxClass* cls;
    // The first path breaks into a line and an arc and the second is one straight line, so a body
    // that builds makes 2 + 1 = 3.
    int made;  // a straight run and an arc, then a straight path
  };
  const Case cases[] = {
      {808, &CCmdsTarvel::Cmd_DrawPSGBySelLine, CKwAcPSG::desc(), 3},
      {804, &CCmdsTarvel::Cmd_DrawSSBySelLine, CKwAcSS::desc(), 3},
      {805, &CCmdsTarvel::Cmd_DrawTYBySelLine, CKwAcTY::desc(), 3},
      {811, &CCmdsTarvel::Cmd_DrawOuterWallNodeBySelLine, CKwAcOuterWallNode::desc(), 3},
      {902, &CCmdsTarvel::Cmd_DrawBySelLineStub, CKwAcLineCom::desc(), 0},  // builds nothing
  };
  double y = 0;
  for (const Case& c : cases) {
    makeCurrent(c.type);
    // The components of the earlier rows stay in the drawing, so the total is compared with the
    // count before this row.
    const int before = entityCount();
    const std::wstring y0 = std::to_wstring(y), y1 = std::to_wstring(y + 2000), y2 = std::to_wstring(y + 4000);
    // Two complete paths, then a cancel in place of the third, which ends the loop.
    queue(L"0," + y0 + L"\n4000," + y0 + L"\nA\n6000," + y1 + L"\n\n0," + y2 + L"\n3000," + y2 + L"\n\n*Cancel*\n");
    (CCmdsTarvel::Instance()->*c.body)();
    EXPECT_EQ(entitiesOf(c.cls).length(), c.made) << c.type;
    EXPECT_EQ(entityCount(), before + c.made) << c.type << ": paths and pieces are gone";
    // Even the body that builds nothing must have gone through both paths and read the cancel.
    EXPECT_EQ(leftInQueue(), 0u);
    y += 10000;
  }
}

}  // namespace
