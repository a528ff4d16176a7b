// Line components on a curve and their list forms; the command layer's split
// of polylines at their arcs and the apron and outer-wall node commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/acadstd.h"
#include "arx/db/AcDbLine.h"
#include "base/arxbase/KwFunEnt.h"
#include "entities/TVOC.h"
#include "kernel/vxpub/VxPubFun.h"
#include "linecoms/LineComsTestSupport.h"
#include "shell/CmdsTarvel.h"

namespace {

using enttest::samePoly;
using linecomtest::lengthOf;
using linecomtest::poly;
using linecomtest::V;

// Adds one reader to the shared fixture. The base set-up leaves the apron current, so a test of
// another kind has to call SetCurComID before it builds.
class LineComBuilders : public linecomtest::LineComTest {
 protected:
  // The centre line and widths of a line component.
  struct Line {
    // With these defaults, a component that could not be opened shows up as a null class and
    // widths of -1, which match no expectation in the tests.
    AcRxClass* cls = nullptr;
    AcDbPolyline cent;
    double width = -1, leftWidth = -1;
    CString name;
  };
  // Copies the values out and closes the entity before returning, so the caller holds nothing
  // open. It uses EXPECT because gtest's fatal ASSERT can't be used in a function that returns a
  // value.
  Line lineOf(const AcDbObjectId& id) {
    Line l;
    CKwAcLineEnt* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    if (!ent) return l;
    l.cls = ent->isA();
    ent->GetPolyCent(l.cent);
    l.width = ent->GetWidth();
    l.leftWidth = ent->GetLeftWidth();
    l.name = ent->GetName();
    ent->close();
    return l;
  }
};

// The four kinds share one drawing, so the components pile up from case to case and each case
// compares the list before its build with the list after it.
TEST_F(LineComBuilders, EachKindOnACopyOfTheCurveWithItsWidths) {
  struct Case {
    short comType;
    int (CCompLogicTarvel::*build)(const AcDbObjectId&);
    AcRxClass* (*desc)();
    bool fixed;  // 25 of 50, else the section diagram's
  };
  const Case cases[] = {
      {808, &CCompLogicTarvel::Comp_DrawPSG, &CKwAcPSG::desc, false},
      {805, &CCompLogicTarvel::Comp_DrawTY, &CKwAcTY::desc, false},
      {811, &CCompLogicTarvel::Comp_DrawOuterWallNode, &CKwAcOuterWallNode::desc, false},
      {902, &CCompLogicTarvel::Comp_DrawLineCom, &CKwAcLineCom::desc, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comType);
    int comId = comOfType(c.comType);
    // The builders take nothing but the curve's id. Which component they draw follows from the
    // current one, so this has to come before the build.
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comId));
    // Both attributes are set for the fixed kind too. Its 50 and 25 therefore show that it ignores
    // them, while the other kinds must give back 600 and 200.
    ASSERT_EQ(CComponentsContainer::SetComAttribute(comId, L"Width", L"600"), 1);
    ASSERT_EQ(CComponentsContainer::SetComAttribute(comId, L"zkd", L"200"), 1);
    auto* curve = new AcDbPolyline(poly({{0, 0, 0}, {3000, 0, 0.2}, {3000, 2000, 0}}));
    // The width gives the later hasWidth checks something to find: the component's centre line
    // must have dropped it, and the user's curve must still have it.
    curve->setConstantWidth(40);
    AcDbObjectId curveId = append(curve);
    // Asking for the base class counts line components of other kinds as well, so a build that
    // made an extra one of the wrong kind would be noticed.
    AcDbObjectIdArray before = entitiesOf(CKwAcLineEnt::desc());
    ASSERT_EQ((logic().*c.build)(curveId), RTNORM);
    AcDbObjectIdArray after = entitiesOf(CKwAcLineEnt::desc());
    ASSERT_EQ(after.length(), before.length() + 1);
    // The list follows the order of model space, so its last id is the component just made.
    Line made = lineOf(after.last());
    // isA gives the exact runtime class. The list above would also have accepted a class derived
    // from the expected one.
    EXPECT_EQ(made.cls, c.desc());
    EXPECT_EQ(made.name, CVxComponentManager::Instance()->GetComName(comId));
    EXPECT_DOUBLE_EQ(made.width, c.fixed ? 50 : 600);
    EXPECT_DOUBLE_EQ(made.leftWidth, c.fixed ? 25 : 200);
    // The bulge of 0.2 on the second segment has to survive the copy; a centre line flattened to
    // straight segments would fail here.
    EXPECT_TRUE(samePoly(made.cent, {{0, 0, 0}, {3000, 0, 0.2}, {3000, 2000, 0}}, false));
    EXPECT_FALSE(made.cent.hasWidth());
    // The curve keeps its widths.
    AcDbPolyline* user = nullptr;
    ASSERT_EQ(acdbOpenObject(user, curveId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(user->hasWidth());
    user->close();
  }
}

// A width typed as text that is no number, or a negative one, would leave the
// strip 0 wide or as wide as the next attribute of its section (a
// thickness): nothing is made, and the command line says why, once.
TEST_F(LineComBuilders, AWidthThatIsNoNumberMakesNothingAndSaysSo) {
  using Build = int (*)(CCompLogicTarvel&, const AcDbObjectId&);
  struct Case {
    short comType;
    const wchar_t* attr;
    const wchar_t* value;
    Build build;
    const wchar_t* said;
  };
  // The values fail in different ways: letters alone, a number followed by a unit, a negative
  // number, and 1e999, which lies beyond the largest double of about 1.8e308.
  const Case cases[] = {
      {808, L"Width", L"abc", [](CCompLogicTarvel& l, const AcDbObjectId& c) { return l.Comp_DrawPSG(c); },
       L"\n排水沟宽度无效，不能生成排水沟！"},
      // Eaves have a thickness "hd" that would stand in for the width.
      {805, L"Width", L"600mm", [](CCompLogicTarvel& l, const AcDbObjectId& c) { return l.Comp_DrawTY(c); },
       L"\n挑檐宽度无效，不能生成挑檐！"},
      {811, L"Width", L"-200",
       [](CCompLogicTarvel& l, const AcDbObjectId& c) { return l.Comp_DrawOuterWallNode(c); },
       L"\n外墙节点宽度无效，不能生成外墙节点！"},
      // A parapet board's width is its thickness "hd".
      {814, L"hd", L"",
       [](CCompLogicTarvel& l, const AcDbObjectId& c) {
         // The board's builder wants a list for its new ids. This case checks the status and the
         // drawing, so the list is dropped.
         AcDbObjectIdArray ids;
         return l.Comp_DrawRailingBoard(c, ids);
       },
       L"\n栏板宽度无效，不能生成栏板！"},
      {813, L"Width", L"1e999", [](CCompLogicTarvel& l, const AcDbObjectId& c) { return l.Comp_DrawYaDing(c); },
       L"\n压顶宽度无效，不能生成压顶！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comType);
    const int comId = comOfType(c.comType);
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comId));
    // Setting the attribute succeeds even with bad text. The value is refused later, when the
    // component is built.
    ASSERT_EQ(CComponentsContainer::SetComAttribute(comId, c.attr, c.value), 1);
    const AcDbObjectId curve = addPoly({{0, 0, 0}, {4000, 0, 0}});
    // Counted after the curve has been added, and over entities of any class, so a leftover helper
    // entity would show up as well as a component.
    const int count = entityCount();
    // Clearing here leaves just the build's own output. The comparison below is with the complete
    // list of printed lines, so a message given twice fails too.
    tarvel::transcript().clear();
    EXPECT_EQ(c.build(logic(), curve), RTERROR);
    EXPECT_EQ(entityCount(), count);
    EXPECT_EQ(tarvel::transcript().textsOf(tarvel::TranscriptKind::Print), std::vector<std::wstring>{c.said});
  }
  // A width that is a number again makes the component.
  const int drain = comOfType(808);
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(drain));
  // The drain's width was left at "abc" by the first case. Blanks around the number are accepted:
  // " 250 " is read as 250.
  ASSERT_EQ(CComponentsContainer::SetComAttribute(drain, L"Width", L" 250 "), 1);
  ASSERT_EQ(logic().Comp_DrawPSG(addPoly({{0, 0, 0}, {4000, 0, 0}})), RTNORM);
  // One drain in the drawing also confirms that the refused attempt at the start left none behind.
  ASSERT_EQ(entitiesOf(CKwAcPSG::desc()).length(), 1);
  EXPECT_DOUBLE_EQ(lineOf(entitiesOf(CKwAcPSG::desc())[0]).width, 250);
}

// Builds the same component twice on one curve and expects a single one to remain. Railings and
// boards report their ids to the caller, copings do not.
TEST_F(LineComBuilders, RailingsBoardsAndCopingsRunTheirDuplicateCheck) {
  struct Case {
    short comType;
    AcRxClass* (*desc)();
    bool listed;  // the new ids go to the caller's list
  };
  const Case cases[] = {{803, &CKwAcRailing::desc, true}, {814, &CKwAcRailingBoard::desc, true},
                        {813, &CKwAcYaDing::desc, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comType);
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(c.comType)));
    AcDbObjectId curve = addPoly({{0, 0, 0}, {4000, 0, 0}});
    AcDbObjectIdArray ids;
    // Nothing changes between the passes, neither the curve nor the current component, so the
    // second result coincides with the first.
    for (int pass = 0; pass < 2; ++pass) {
      int status = c.comType == 803   ? logic().Comp_DrawRailing(curve, ids)
                   : c.comType == 814 ? logic().Comp_DrawRailingBoard(curve, ids)
                                      : logic().Comp_DrawYaDing(curve);
      // The second pass also reports RTNORM: finding a duplicate is not treated as a failure.
      ASSERT_EQ(status, RTNORM);
    }
    // The second on the same line repeats the first and is erased.
    AcDbObjectIdArray made = entitiesOf(c.desc());
    // Erased entities are not listed, so one id here means that one of the two was removed.
    ASSERT_EQ(made.length(), 1);
    if (c.listed) {
      ASSERT_EQ(ids.length(), 2);  // the erased one stays listed
      EXPECT_EQ(ids[0], made[0]);
      EXPECT_TRUE(ids[1].isErased());
    }
    // No width is set for the railing in this test; it is expected to be 50 wide with 25 on the
    // left.
    if (c.comType == 803) {
      EXPECT_DOUBLE_EQ(lineOf(made[0]).width, 50);
      EXPECT_DOUBLE_EQ(lineOf(made[0]).leftWidth, 25);
    }
  }
}

TEST_F(LineComBuilders, FailuresMakeNothingAndDrainsLogThem) {
  // An AcDbLine is a curve but not an AcDbPolyline, so the builders cannot open it as the polyline
  // they need.
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(808)));
  EXPECT_EQ(logic().Comp_DrawPSG(line), RTERROR);
  // Find returning 0 means that the entry begins with this text; whatever follows it is left open.
  EXPECT_TRUE(CErrLog::Instance()->Last().Find(L"CCompLogicTarvel::Comp_DrawPSG函数中，打开polyline出错") == 0);
  // Without this the drain's entry would still be counted below, where the eaves are expected to
  // fail without logging.
  CErrLog::Instance()->Clear();
  EXPECT_EQ(logic().Comp_DrawTY(line), RTERROR);
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
  // A point-like curve is refused by the creation.
  EXPECT_EQ(logic().Comp_DrawTY(addPoly({{0, 0, 0}, {0.5, 0, 0}})), RTERROR);
  // An id of -1 is accepted as current and leaves no component to draw, so the next build fails
  // although its curve is a sound 1000 long.
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  EXPECT_EQ(logic().Comp_DrawOuterWallNode(addPoly({{0, 0, 0}, {1000, 0, 0}})), RTERROR);
  EXPECT_TRUE(entitiesOf(CKwAcLineEnt::desc()).isEmpty());
}

// On a locked layer the drawing takes a new component but does not let it be
// opened to be finished: it is taken away again and the layer keeps its lock.
TEST_F(LineComBuilders, ComponentsThatDoNotReopenOnALockedLayerAreTakenAway) {
  // The log text names the function that failed to open the entity. For aprons that is
  // CreateNewSS, which Comp_DrawSS goes through.
  struct Case {
    short comType;
    int (CCompLogicTarvel::*build)(const AcDbObjectId&);
    AcRxClass* (*desc)();
    const wchar_t* log;
  };
  const Case cases[] = {
      {808, &CCompLogicTarvel::Comp_DrawPSG, &CKwAcPSG::desc, L"CCompLogicTarvel::Comp_DrawPSG函数中，打开PSG出错"},
      {804, &CCompLogicTarvel::Comp_DrawSS, &CKwAcSS::desc, L"CCompLogicTarvel::CreateNewSS函数中打开实体SS出错"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comType);
    ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(c.comType)));
    const AcDbObjectId curve = addPoly({{0, 0, 0}, {4000, 0, 0}});
    // A first build on the unlocked layer supplies a component whose layer can be read, so the
    // test need not know the layer's name.
    ASSERT_EQ((logic().*c.build)(curve), RTNORM);
    const AcDbObjectIdArray before = entitiesOf(c.desc());
    ASSERT_EQ(before.length(), 1);
    const AcDbObjectId layerId = testsupport::layerOf(before[0]);
    ASSERT_FALSE(layerId.isNull());
    testsupport::setLayerLocked(layerId, true);
    // The first build may have logged something. Clearing makes the last entry belong to the build
    // on the locked layer.
    CErrLog::Instance()->Clear();
    EXPECT_EQ((logic().*c.build)(curve), RTERROR);
    EXPECT_TRUE(CErrLog::Instance()->Last().Find(c.log) == 0);
    const AcDbObjectIdArray after = entitiesOf(c.desc());
    ASSERT_EQ(after.length(), 1);
    // Comparing ids, not just the count, shows that the first component stayed and that the new
    // one was the one removed.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_TRUE(testsupport::isLayerLocked(layerId));
    // Unlocking comes before the erase, because erasing opens the entity for write and a locked
    // layer refuses that.
    testsupport::setLayerLocked(layerId, false);
    KwFun::ent::Erase(after, true);
  }
}

// The refused line stands between two good polylines, so a list that stopped at its first failure
// would make one component, not two.
TEST_F(LineComBuilders, ListsRunEveryCurveWhateverTheSingleResults) {
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(811)));
  AcDbObjectIdArray curves;
  curves.append(addPoly({{0, 0, 0}, {1000, 0, 0}}));
  curves.append(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));  // refused
  curves.append(addPoly({{0, 500, 0}, {1000, 500, 0}}));
  // The list's status is RTNORM although one of its three curves was refused, so a caller cannot
  // learn of single failures from it.
  EXPECT_EQ(logic().Comp_DrawOuterWallNodeList(curves), RTNORM);
  EXPECT_EQ(entitiesOf(CKwAcOuterWallNode::desc()).length(), 2);
  EXPECT_EQ(logic().Comp_PassIdList(curves), RTNORM);
  // The same three curves are used again with the apron current; the line is refused once more and
  // two aprons result.
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(apron));
  EXPECT_EQ(logic().Comp_DrawSSList(curves), RTNORM);
  EXPECT_EQ(aprons().size(), 2u);
}

// --- Polylines split at their arcs -------------------------------------------------------

TEST_F(LineComBuilders, SplitPolysAtArcs) {
  // Expected pieces are in path order. The third number of a vertex is the bulge of the segment
  // leaving it, so {1000, 0, 0.5} followed by {2000, 0, 0} is an arc.
  struct Case {
    const char* what;
    std::vector<V> verts;
    bool closed;
    std::vector<std::vector<V>> pieces;
  };
  // The short case measures 60 + 30 = 90, under the limit of 100. In a closed polyline the last
  // vertex's bulge belongs to the segment back to the start, which is how 0.4 at (1000, 1000)
  // becomes the closing arc.
  const Case cases[] = {
      {"no arcs: the whole polyline", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false,
       {{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}}},
      {"closed, no arcs: with its closing segment", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, true,
       {{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 0, 0}}}},
      {"shorter than 100: nothing", {{0, 0, 0}, {60, 0, 0}, {60, 30, 0}}, false, {}},
      {"straight, arc, straight", {{0, 0, 0}, {1000, 0, 0.5}, {2000, 0, 0}, {3000, 0, 0}}, false,
       {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0.5}, {2000, 0, 0}}, {{2000, 0, 0}, {3000, 0, 0}}}},
      {"first segment an arc: no run before it", {{0, 0, 1}, {2000, 0, 0}, {3000, 0, 0}}, false,
       {{{0, 0, 1}, {2000, 0, 0}}, {{2000, 0, 0}, {3000, 0, 0}}}},
      {"a bulge of 1e-7 is straight", {{0, 0, 1e-7}, {1000, 0, 0}}, false, {{{0, 0, 1e-7}, {1000, 0, 0}}}},
      {"a closing arc is a piece of its own", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0.4}}, true,
       {{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, {{1000, 1000, 0.4}, {0, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectId id = append(new AcDbPolyline(poly(c.verts, c.closed)));
    AcDbObjectIdArray input, pieces;
    input.append(id);
    input.append(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(500, 0, 0))));  // not a polyline: passed over
    // The status is 1 even where no piece is made, as for the short polyline, so the result has to
    // be judged by the list.
    EXPECT_EQ(CCmdsTarvel::Instance()->SplitPolysAtArcs(input, pieces), 1);
    // This has to be fatal, since the loop below uses the same index for the pieces made and the
    // pieces expected.
    ASSERT_EQ(pieces.length(), static_cast<int>(c.pieces.size()));
    for (int i = 0; i < pieces.length(); ++i) {
      AcDbPolyline* piece = nullptr;
      ASSERT_EQ(acdbOpenObject(piece, pieces[i], AcDb::kForRead), Acad::eOk);
      // Open pieces (one back at its start counts as closed by its shape).
      const auto& want = c.pieces[i];
      // True for the closed polyline without arcs, whose three vertices become four with the start
      // repeated. The closed flag of such a piece still has to be false.
      bool backAtStart = want.size() > 2 && want.front().x == want.back().x && want.front().y == want.back().y;
      EXPECT_TRUE(samePoly(*piece, want, backAtStart)) << "piece " << i;
      EXPECT_FALSE(piece->closed());
      piece->close();
    }
    // The split makes new entities: the source must keep its vertices and its closed state.
    AcDbPolyline* source = nullptr;
    ASSERT_EQ(acdbOpenObject(source, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(samePoly(*source, c.verts, c.closed));
    source->close();
    AcDbObjectIdArray one;
    // The form for a single polyline runs on the same source again and must find as many pieces as
    // the list form did.
    EXPECT_EQ(CCmdsTarvel::Instance()->SplitPolyAtArcs(id, one), 1);
    EXPECT_EQ(one.length(), pieces.length());
  }
}

// --- The commands ------------------------------------------------------------------------------------

TEST_F(LineComBuilders, OuterWallNodesOnPickedLinesLeaveNoTemporaries) {
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(comOfType(811)));
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 0, 0)));
  // A bulge of 1 is a half circle, here from x = 2000 to x = 4000 between two straight runs.
  AcDbObjectId arcPath = addPoly({{0, 1000, 0}, {2000, 1000, 1}, {4000, 1000, 0}, {6000, 1000, 0}});
  std::vector<std::wstring> errors;
  // The two points pick the line and the first straight run of the path; the blank line ends the
  // selection.
  tarvel::inputQueue().pushScript(L"2500,0\n1000,1000\n\n", L"test", &errors);
  CCmdsTarvel::Instance()->Cmd_DrawOuterWallNodeByLine();
  // The line, and the path's straight, arc and straight.
  EXPECT_EQ(entitiesOf(CKwAcOuterWallNode::desc()).length(), 4);
  // Only the user's two curves and the nodes are left.
  EXPECT_EQ(entitiesOf(AcDbCurve::desc()).length(), 2);
  // A count of two curves alone could also come from a leftover piece in place of the user's path,
  // so the path itself is checked.
  EXPECT_FALSE(arcPath.isErased());
}

TEST_F(LineComBuilders, BreakCommandPicksAnApronAndAPoint) {
  AcDbObjectId ss;
  // The strip is 800 wide and lies to the right of a line running along +x, which puts its edge at
  // y = -800, where the script picks it.
  ASSERT_EQ(logic().CreateNewSS(ss, poly({{0, 0, 0}, {8000, 0, 0}}), apron, L"SS1", 800, 0, 0), RTNORM);
  std::vector<std::wstring> errors;
  // An empty pick is asked again; the apron's right edge is picked.
  tarvel::inputQueue().pushScript(L"\n4000,-800\n5000,0\n", L"test", &errors);
  EXPECT_EQ(CCmdsTarvel::Instance()->Cmd_BreakSS(), RTNORM);
  // The prompt appears once for the empty answer and once for the answer that hits the apron.
  EXPECT_EQ(tarvel::transcript().count(L"选择散水:"), 2u);
  auto made = aprons();
  ASSERT_EQ(made.size(), 2u);
  // The break at x = 5000 divides the length of 8000 into 5000 and 3000, with the part from the
  // start listed first.
  EXPECT_NEAR(lengthOf(made[0].cent), 5000, 1e-6);
  EXPECT_NEAR(lengthOf(made[1].cent), 3000, 1e-6);
  // Cancelled: nothing changes.
  tarvel::inputQueue().pushScript(L"*Cancel*\n", L"test", &errors);
  // Cancelling gives RTERROR, and the two aprons from the first run stay as they are.
  EXPECT_EQ(CCmdsTarvel::Instance()->Cmd_BreakSS(), RTERROR);
  EXPECT_EQ(aprons().size(), 2u);
}

}  // namespace
