// Copings on walls, parapet boards and lines; parapet boards and railings on
// lists of curves; and the command bodies that pick their input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/acadstd.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/KwFunEnt.h"
#include "entities/BGOpr.h"
#include "entities/TVOC.h"
#include "kernel/vxpub/VxPubFun.h"
#include "linecoms/LineComsTestSupport.h"
#include "shell/CmdsTarvel.h"
#include "siblings/AxisExport.h"

namespace {

using enttest::samePoly;
using linecomtest::lengthOf;

class Copings : public linecomtest::LineComTest {
 protected:
  void SetUp() override {
    linecomtest::LineComTest::SetUp();
    coping = comOfType(813);
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(coping));
    h = KwFun::GetBGDefault(coping);
  }

  AcDbObjectId wall(const AcGePoint3d& a, const AcGePoint3d& b, double top) {
    auto* w = new CKwAcWall(a, b, 240);
    EXPECT_EQ(w->SetBG(0, top), 1);
    return append(w);
  }

  struct Line {
    AcDbPolyline cent;
    double width = -1, leftWidth = -1;
    CString name;
  };
  Line lineOf(const AcDbObjectId& id) {
    Line l;
    CKwAcLineEnt* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    if (!ent) return l;
    ent->GetPolyCent(l.cent);
    l.width = ent->GetWidth();
    l.leftWidth = ent->GetLeftWidth();
    l.name = ent->GetName();
    ent->close();
    return l;
  }

  static void run(const wchar_t* script) {
    std::vector<std::wstring> errors;
    tarvel::inputQueue().pushScript(script, L"test", &errors);
    ASSERT_TRUE(errors.empty());
  }

  int coping = -1;
  double h = 0;
};

// --- Copings on walls ------------------------------------------------------------------------

TEST_F(Copings, EachWallGetsOneOnItsCentreLineAtTheCopingsHeight) {
  ASSERT_GT(h, 1000);  // the seeded coping sits above the low wall's top
  double leftWidth = 0, width = 0;
  ASSERT_EQ(TVOC::GetWidthFromDiagram(coping, leftWidth, width), 1);
  AcDbObjectIdArray walls, newIds;
  walls.append(wall({0, 0, 0}, {6000, 0, 0}, h + 500));
  walls.append(append(new AcDbLine(AcGePoint3d(0, 500, 0), AcGePoint3d(900, 500, 0))));  // not a wall
  walls.append(wall({6000, 0, 0}, {6000, 4000, 0}, h));
  walls.append(wall({0, 4000, 0}, {0, 0, 0}, 1000));  // stands below h: its own border
  newIds.append(walls[1]);                              // cleared first

  ASSERT_EQ(logic().Comp_DrawYaDingWithWall(walls, newIds), RTNORM);
  ASSERT_EQ(newIds.length(), 3);
  EXPECT_EQ(entitiesOf(CKwAcYaDing::desc()), newIds);
  const struct {
    std::vector<enttest::V> cent;
    double z;
  } expected[] = {{{{0, 0, 0}, {6000, 0, 0}}, h}, {{{6000, 0, 0}, {6000, 4000, 0}}, h}, {{{0, 4000, 0}, {0, 0, 0}}, 0}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Line made = lineOf(newIds[i]);
    EXPECT_TRUE(samePoly(made.cent, expected[i].cent, false));
    EXPECT_DOUBLE_EQ(made.cent.elevation(), expected[i].z);
    EXPECT_DOUBLE_EQ(made.width, width);
    EXPECT_DOUBLE_EQ(made.leftWidth, leftWidth);
    EXPECT_EQ(made.name, CString(L"YD1"));
  }
}

TEST_F(Copings, AWallThatHasAnEqualCopingGetsOneThatIsErasedAtOnce) {
  AcDbObjectIdArray walls, first, second;
  walls.append(wall({0, 0, 0}, {6000, 0, 0}, h));
  walls.append(wall({6000, 0, 0}, {6000, 4000, 0}, h));
  ASSERT_EQ(logic().Comp_DrawYaDingWithWall(walls, first), RTNORM);
  ASSERT_EQ(logic().Comp_DrawYaDingWithWall(walls, second), RTNORM);
  ASSERT_EQ(second.length(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(second[i].isErased());
  EXPECT_EQ(entitiesOf(CKwAcYaDing::desc()), first);
}

// A coping width that is no number makes no coping on any wall, and says so
// once for the run.
TEST_F(Copings, WallCopingsOfAWidthThatIsNoNumberMakeNothingAndSaySoOnce) {
  ASSERT_EQ(CComponentsContainer::SetComAttribute(coping, L"Width", L"abc"), 1);
  AcDbObjectIdArray walls, newIds;
  walls.append(wall({0, 0, 0}, {6000, 0, 0}, h));
  walls.append(wall({6000, 0, 0}, {6000, 4000, 0}, h));
  EXPECT_EQ(logic().Comp_DrawYaDingWithWall(walls, newIds), RTERROR);
  EXPECT_TRUE(newIds.isEmpty());
  EXPECT_TRUE(entitiesOf(CKwAcYaDing::desc()).isEmpty());
  EXPECT_EQ(tarvel::transcript().count(L"压顶宽度无效，不能生成压顶！"), 1u);
}

TEST_F(Copings, WallCopingsWithoutACurrentComponentMakeNothing) {
  AcDbObjectIdArray walls, newIds;
  walls.append(wall({0, 0, 0}, {6000, 0, 0}, h));
  newIds.append(walls[0]);
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  EXPECT_EQ(logic().Comp_DrawYaDingWithWall(walls, newIds), RTERROR);
  EXPECT_TRUE(newIds.isEmpty());
  // A current component of another kind: the coping class refuses it.
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(814)));
  EXPECT_EQ(logic().Comp_DrawYaDingWithWall(walls, newIds), RTNORM);
  EXPECT_TRUE(newIds.isEmpty());
  EXPECT_TRUE(entitiesOf(CKwAcLineEnt::desc()).isEmpty());
}

TEST_F(Copings, ACopingFromABorderOrNothing) {
  AcDbObjectId made;
  CGeBorder arc(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0), 0.5);
  ASSERT_EQ(logic().CreateYaDingFromBorder(coping, arc, made), 1);
  EXPECT_TRUE(samePoly(lineOf(made).cent, {{0, 0, 0.5}, {2000, 0, 0}}, false));
  // A border too short to be a line, or a component of another type.
  AcDbObjectId none;
  EXPECT_EQ(logic().CreateYaDingFromBorder(coping, CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0.5, 0, 0), 0), none),
            0);
  EXPECT_EQ(logic().CreateYaDingFromBorder(comOfType(803), arc, none), 0);
  {
    VxPubFun::CAppendRefusal refuse;  // the drawing refuses the coping
    EXPECT_EQ(logic().CreateYaDingFromBorder(coping, arc, none), 0);
    EXPECT_EQ(refuse.Refused(), 1);
  }
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(entitiesOf(CKwAcYaDing::desc()).length(), 1);
  // On a locked layer the new coping does not reopen to be named: it is
  // taken away again, and the layer keeps its lock.
  const AcDbObjectId layerId = testsupport::layerOf(made);
  ASSERT_FALSE(layerId.isNull());
  testsupport::setLayerLocked(layerId, true);
  EXPECT_EQ(logic().CreateYaDingFromBorder(coping, arc, none), 0);
  EXPECT_EQ(entitiesOf(CKwAcYaDing::desc()).length(), 1);
  EXPECT_TRUE(testsupport::isLayerLocked(layerId));
  testsupport::setLayerLocked(layerId, false);
}

// --- Lists of curves --------------------------------------------------------------------------

TEST_F(Copings, ListMembersListEveryNewIdAndPassOverFailures) {
  struct Case {
    short comType;
    int (CCompLogicTarvel::*build)(const AcDbObjectIdArray&, AcDbObjectIdArray&);
    AcRxClass* (*desc)();
  };
  const Case cases[] = {
      {814, &CCompLogicTarvel::Comp_DrawRailingBoardByLine, &CKwAcRailingBoard::desc},
      {814, &CCompLogicTarvel::Comp_DrawRailingBoardByAxis, &CKwAcRailingBoard::desc},
      {803, &CCompLogicTarvel::Comp_DrawRailingList, &CKwAcRailing::desc},
      {813, &CCompLogicTarvel::Comp_DrawYaDingList, &CKwAcYaDing::desc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comType);
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(c.comType)));
    AcDbObjectIdArray curves, newIds;
    curves.append(addPoly({{0, 0, 0}, {4000, 0, 0}}));
    curves.append(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));  // not a polyline
    curves.append(addPoly({{0, 2000, 0.3}, {4000, 2000, 0}}));
    curves.append(curves[0]);  // the same line again: a duplicate
    ASSERT_EQ((logic().*c.build)(curves, newIds), RTNORM);
    ASSERT_EQ(newIds.length(), 3);
    EXPECT_FALSE(newIds[0].isErased());
    EXPECT_FALSE(newIds[1].isErased());
    EXPECT_TRUE(newIds[2].isErased());
    AcDbObjectIdArray made = entitiesOf(c.desc());
    ASSERT_EQ(made.length(), 2);
    EXPECT_TRUE(samePoly(lineOf(made[1]).cent, {{0, 2000, 0.3}, {4000, 2000, 0}}, false));
    KwFun::ent::Erase(made, true);
    KwFun::ent::Erase(curves, true);
  }
}

TEST_F(Copings, ParapetBoardsByLineAndByAxisAreAlike) {
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(814)));
  AcDbObjectIdArray curves, byLine, byAxis;
  curves.append(addPoly({{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}}));
  ASSERT_EQ(logic().Comp_DrawRailingBoardByLine(curves, byLine), RTNORM);
  ASSERT_EQ(byLine.length(), 1);
  Line first = lineOf(byLine[0]);
  KwFun::ent::Erase(byLine, true);
  ASSERT_EQ(logic().Comp_DrawRailingBoardByAxis(curves, byAxis), RTNORM);
  ASSERT_EQ(byAxis.length(), 1);
  Line second = lineOf(byAxis[0]);
  EXPECT_TRUE(samePoly(second.cent, {{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}}, false));
  EXPECT_TRUE(samePoly(first.cent, {{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}}, false));
  EXPECT_DOUBLE_EQ(first.width, second.width);
  EXPECT_DOUBLE_EQ(first.leftWidth, second.leftWidth);
  EXPECT_EQ(first.name, second.name);
}

// --- The commands --------------------------------------------------------------------------------

// Copings on walls keep where they are made; the ones along picked lines are
// moved onto the axis grid. Nothing the picks converted is left behind. (The
// copings on parapet boards are shown by the example script.)
TEST_F(Copings, OnlyCopingsAlongPickedLinesAreAligned) {
  AcDbObjectIdArray grid;
  ASSERT_EQ(CAxisExport::CreateAxisGrid(AcGePoint3d(0, 0, 0), {6000}, {4000, 4000}, 1000, grid), 1);
  // 5 off the axis lines x = 0 and x = 6000 at both ends.
  wall({5, 4000, 0}, {5995, 4000, 0}, h);
  append(new AcDbLine(AcGePoint3d(5, 2000, 0), AcGePoint3d(5995, 2000, 0)));
  const int curvesBefore = entitiesOf(AcDbCurve::desc()).length();

  run(L"W -100,3800 6100,4200\n\n");
  CCmdsTarvel::Instance()->Cmd_DrawYaDingOnWall();
  run(L"3000,2000\n\n");
  CCmdsTarvel::Instance()->Cmd_DrawYaDingBySelLine();
  AcDbObjectIdArray copings = entitiesOf(CKwAcYaDing::desc());
  ASSERT_EQ(copings.length(), 2);
  EXPECT_NEAR(lengthOf(lineOf(copings[0]).cent), 5990, 1e-6);
  EXPECT_TRUE(samePoly(lineOf(copings[1]).cent, {{0, 2000, 0}, {6000, 2000, 0}}, false));

  // No polyline, converted curve or piece is left behind.
  EXPECT_EQ(entitiesOf(AcDbCurve::desc()).length(), curvesBefore);
  EXPECT_TRUE(entitiesOf(AcDbPolyline::desc()).isEmpty());
}

TEST_F(Copings, BoardAndRailingCommandsBuildOnTheirPicks) {
  AcDbObjectIdArray grid;
  ASSERT_EQ(CAxisExport::CreateAxisGrid(AcGePoint3d(0, 0, 0), {6000}, {4000}, 1000, grid), 1);
  // A line on the axis line y = 0: the curve picks hide the grid, so the line is taken.
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
  // An arc in the middle of a path gives three pieces.
  addPoly({{0, -2000, 0}, {2000, -2000, 1}, {4000, -2000, 0}, {6000, -2000, 0}});
  const int curvesBefore = entitiesOf(AcDbCurve::desc()).length();

  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(814)));
  run(L"3000,4000\n\n");  // the axis line y = 4000, 8000 long with its overhangs
  CCmdsTarvel::Instance()->Cmd_DrawRailingBoardByAxis();
  AcDbObjectIdArray boards = entitiesOf(CKwAcRailingBoard::desc());
  ASSERT_EQ(boards.length(), 1);
  EXPECT_TRUE(samePoly(lineOf(boards[0]).cent, {{-1000, 4000, 0}, {7000, 4000, 0}}, false));
  run(L"3000,0\n\n");
  CCmdsTarvel::Instance()->Cmd_DrawRailingBoardByLine();
  EXPECT_EQ(entitiesOf(CKwAcRailingBoard::desc()).length(), 2);

  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(803)));
  run(L"500,-2000\n\n");
  CCmdsTarvel::Instance()->Cmd_DrawRailingByLine();
  EXPECT_EQ(entitiesOf(CKwAcRailing::desc()).length(), 3);
  // A cancelled pick makes nothing.
  run(L"*Cancel*\n");
  CCmdsTarvel::Instance()->Cmd_DrawRailingBoardByAxis();
  EXPECT_EQ(entitiesOf(CKwAcRailingBoard::desc()).length(), 2);
  EXPECT_EQ(entitiesOf(AcDbCurve::desc()).length(), curvesBefore);
}

TEST_F(Copings, APickedCircleGivesBothHalves) {
  // A circle is cut into two half circles; they meet end to end only, so
  // neither repeats the other and the whole circle is covered.
  append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1000.0));
  const double halfCircle = 1000.0 * 3.14159265358979323846;
  struct Kind {
    const char* name;
    int type;
    void (CCmdsTarvel::*command)();
    AcRxClass* cls;
  };
  const Kind kinds[] = {
      {"copings", 813, &CCmdsTarvel::Cmd_DrawYaDingBySelLine, CKwAcYaDing::desc()},
      {"parapet boards", 814, &CCmdsTarvel::Cmd_DrawRailingBoardByLine, CKwAcRailingBoard::desc()},
      {"railings", 803, &CCmdsTarvel::Cmd_DrawRailingByLine, CKwAcRailing::desc()},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(k.type)));
    run(L"1000,0\n\n");
    (CCmdsTarvel::Instance()->*k.command)();
    AcDbObjectIdArray made = entitiesOf(k.cls);
    ASSERT_EQ(made.length(), 2);
    for (int i = 0; i < made.length(); ++i) EXPECT_NEAR(lengthOf(lineOf(made[i]).cent), halfCircle, 1e-6);
    // The same circle again: both new halves repeat the old ones.
    run(L"1000,0\n\n");
    (CCmdsTarvel::Instance()->*k.command)();
    EXPECT_EQ(entitiesOf(k.cls).length(), 2);
  }
}

TEST_F(Copings, DrawnPathsGiveCopingsUntilAPathIsNotDrawn) {
  // Two paths, the second with an arc (three pieces), then Esc.
  run(L"0,0\n5000,0\n\n0,3000\n2000,3000\nA\n3000,4000\nL\n5000,4000\n\n*Cancel*\n");
  CCmdsTarvel::Instance()->Cmd_DrawYaDingBySelLine2();
  EXPECT_EQ(entitiesOf(CKwAcYaDing::desc()).length(), 4);
  EXPECT_TRUE(entitiesOf(AcDbPolyline::desc()).isEmpty());
  // Columns are asked for and nothing is made on them.
  append(new CKwAcPole(AcGePoint3d(0, 0, 0), 500, 500));
  run(L"0,0\n\n");
  CCmdsTarvel::Instance()->Cmd_DrawBySelLineStub2();
  EXPECT_GE(tarvel::transcript().count(L"请选择柱:"), 1u);
  EXPECT_EQ(entitiesOf(CKwAcYaDing::desc()).length(), 4);
  EXPECT_TRUE(entitiesOf(AcDbPolyline::desc()).isEmpty());
}

}  // namespace
