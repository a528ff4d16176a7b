// Post-cast strips and light wells on a curve, steps and ramps on a free
// outline and at a point the user gives.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/acadstd.h"
#include "arx/db/AcDbLine.h"
#include "project/ComponentsContainer.h"
#include "strips/StripsTestSupport.h"

namespace {

using stripstest::poly;
using stripstest::samePoly;
using stripstest::V;

class StripsAndWells : public stripstest::StripsTest {};

TEST_F(StripsAndWells, PostCastStripWidthFromItsComponent) {
  struct Case {
    const char* name;
    const wchar_t* kd;
    int result;
    double width;
    bool said = false;  // the refusal is on the command line
  };
  const Case cases[] = {
      {"given", L"800", RTNORM, 800},
      {"exactly one million", L"1000000", RTNORM, 1000000},
      {"minus exactly one million passes the range", L"-1000000", RTERROR, 0},
      {"beyond one million", L"1000000.5", RTERROR, 0},
      {"minus two million", L"-2000000", RTERROR, 0},
      // The strip takes no negative width: no strip of another width stays.
      {"negative", L"-500", RTERROR, 0},
      // Text that is no number would make a strip 0 wide.
      {"no number", L"abc", RTERROR, 0, true},
      {"a number and text", L"800mm", RTERROR, 0, true},
      {"empty", L"", RTERROR, 0, true},
      {"beyond a double", L"1e999", RTERROR, 0, true},
  };
  int hjd = makeCurrent(809);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CErrLog::Instance()->Clear();
    tarvel::transcript().clear();
    ASSERT_EQ(CComponentsContainer::SetComAttribute(hjd, L"kd", c.kd), 1);
    auto* curve = new AcDbPolyline(poly({{0, 0, 0}, {5000, 0, 0.3}, {5000, 3000, 0}}));
    curve->setConstantWidth(50);
    AcDbObjectId curveId = append(curve);
    AcDbObjectIdArray before = entitiesOf(CKwAcHJD::desc());
    int count = entityCount();
    EXPECT_EQ(logic().Comp_DrawHJD(curveId), c.result);
    AcDbObjectIdArray after = entitiesOf(CKwAcHJD::desc());
    EXPECT_EQ(CErrLog::Instance()->Count(), 0);
    EXPECT_EQ(said(L"后浇带宽度无效，不能生成后浇带！"), c.said);
    if (c.result != RTNORM) {
      EXPECT_EQ(after.length(), before.length());
      EXPECT_EQ(entityCount(), count);
      continue;
    }
    ASSERT_EQ(after.length(), before.length() + 1);
    EXPECT_TRUE(with<CKwAcHJD>(after.last(), [&](CKwAcHJD& s) {
      EXPECT_DOUBLE_EQ(s.GetWidth(), c.width);
      EXPECT_EQ(s.GetComId(), hjd);
      EXPECT_EQ(s.GetName(), CVxComponentManager::Instance()->GetComName(hjd));
      AcDbPolyline cent;
      s.GetPolyCent(cent);
      EXPECT_TRUE(samePoly(cent, {{0, 0, 0}, {5000, 0, 0.3}, {5000, 3000, 0}}, false));
      EXPECT_FALSE(cent.hasWidth());
    }));
    // The curve keeps its widths.
    EXPECT_TRUE(with<AcDbPolyline>(curveId, [](AcDbPolyline& p) { EXPECT_TRUE(p.hasWidth()); }));
  }
}

TEST_F(StripsAndWells, FailuresOfCurveAndComponentMakeNothing) {
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0)));
  AcDbObjectId curve = addPoly({{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}});
  struct Case {
    const char* name;
    short comType;  // made current; 0: none
    int (CCompLogicTarvel::*build)(const AcDbObjectId&);
    const wchar_t* log;  // of a curve that is not a polyline, or null
  };
  const Case cases[] = {
      {"strip", 809, &CCompLogicTarvel::Comp_DrawHJD, L"CCompLogicTarvel::Comp_DrawHJD 打开polyline出错，错误码：46"},
      {"well", 809, &CCompLogicTarvel::Comp_DrawWell, L"CCompLogicTarvel::Comp_DrawWell 打开polyline出错，错误码：46"},
      {"free steps", 816, &CCompLogicTarvel::Comp_DrawTJFree,
       L"CCompLogicTarvel::Comp_DrawTJFree函数中，打开polyline出错，错误码：46"},
      {"free ramp", 817, &CCompLogicTarvel::Comp_DrawPDFree,
       L"CCompLogicTarvel::Comp_DrawPDFree函数中，打开polyline出错，错误码：46"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeCurrent(c.comType);
    int count = entityCount();
    CErrLog::Instance()->Clear();
    EXPECT_EQ((logic().*c.build)(line), RTERROR);
    EXPECT_EQ(CErrLog::Instance()->Count(), 1);
    EXPECT_EQ(CErrLog::Instance()->Last(), CString(c.log));
    EXPECT_EQ(entityCount(), count);
  }
  // Without a current component nothing is opened or made (light wells do
  // not need one).
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  CErrLog::Instance()->Clear();
  int count = entityCount();
  EXPECT_EQ(logic().Comp_DrawHJD(line), RTERROR);
  EXPECT_EQ(logic().Comp_DrawTJFree(line), RTERROR);
  EXPECT_EQ(logic().Comp_DrawPDFree(curve), RTERROR);
  EXPECT_EQ(CErrLog::Instance()->Count(), 0);
  EXPECT_EQ(entityCount(), count);
  EXPECT_EQ(logic().Comp_DrawWell(curve), RTNORM);
}

TEST_F(StripsAndWells, LightWellsCloseThePickedCurveAndShareTheFloorsDefinition) {
  // The current component (an apron) does not matter.
  makeCurrent(804);
  AcDbObjectId open = addPoly({{0, 0, 0}, {2000, 0, 0}, {2000, 1500, 0}, {0, 1500, 0}});
  AcDbObjectId second = addPoly({{5000, 0, 0}, {6000, 0, 0}, {6000, 1000, 0}}, true);
  ASSERT_FALSE(isClosedPoly(open));
  ASSERT_EQ(logic().Comp_DrawWell(open), RTNORM);
  EXPECT_TRUE(isClosedPoly(open));
  ASSERT_EQ(logic().Comp_DrawWell(second), RTNORM);

  AcDbObjectIdArray wells = entitiesOf(CKwAcWell::desc());
  ASSERT_EQ(wells.length(), 2);
  const int definition = comOfType(810);
  ASSERT_NE(definition, -1);
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(with<CKwAcWell>(wells[i], [&](CKwAcWell& w) { EXPECT_EQ(w.GetComId(), definition); }));
  EXPECT_TRUE(with<CKwAcWell>(wells[0], [&](CKwAcWell& w) {
    AcDbPolyline bound;
    ASSERT_TRUE(w.GetBound(bound));
    EXPECT_TRUE(samePoly(bound, {{0, 0, 0}, {2000, 0, 0}, {2000, 1500, 0}, {0, 1500, 0}}, true));
  }));
}

TEST_F(StripsAndWells, LightWellOnAFoundBoundaryTakesTheLastCurve) {
  AcDbObjectId first = addPoly({{0, 0, 0}, {9000, 0, 0}, {9000, 9000, 0}}, true);
  auto* last = new AcDbPolyline(poly({{100, 100, 0}, {1100, 100, 0}, {1100, 900, 0}, {100, 900, 0}}, true));
  last->setConstantWidth(30);
  AcDbObjectId lastId = append(last);

  AcDbObjectIdArray boundary, newIds;
  boundary.append(first);
  boundary.append(lastId);
  AcDbObjectId earlier = addPoly({{0, 0, 0}, {1, 0, 0}});
  newIds.append(earlier);
  ASSERT_EQ(logic().Comp_DrawWell_AutoBulid(boundary, newIds), RTNORM);
  ASSERT_EQ(newIds.length(), 2);
  EXPECT_EQ(newIds[0], earlier);
  EXPECT_TRUE(with<CKwAcWell>(newIds[1], [&](CKwAcWell& w) {
    EXPECT_EQ(w.IsFreedomDraw(), 0);
    EXPECT_EQ(w.GetComId(), comOfType(810));
    AcDbPolyline bound;
    ASSERT_TRUE(w.GetBound(bound));
    EXPECT_TRUE(samePoly(bound, {{100, 100, 0}, {1100, 100, 0}, {1100, 900, 0}, {100, 900, 0}}, true));
    EXPECT_FALSE(bound.hasWidth());
  }));
  // The boundary itself is not changed.
  EXPECT_TRUE(with<AcDbPolyline>(lastId, [](AcDbPolyline& p) { EXPECT_TRUE(p.hasWidth()); }));

  // An empty boundary list makes nothing (and does not read past it).
  AcDbObjectIdArray none, ids;
  int count = entityCount();
  EXPECT_EQ(logic().Comp_DrawWell_AutoBulid(none, ids), RTERROR);
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_EQ(entityCount(), count);

  // A last curve that is not a polyline is logged.
  AcDbObjectIdArray withLine;
  withLine.append(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));
  EXPECT_EQ(logic().Comp_DrawWell_AutoBulid(withLine, ids), RTERROR);
  EXPECT_EQ(CErrLog::Instance()->Last(), CString(L"CCompLogicTarvel::Comp_DrawWell_AutoBulid 打开polyline出错，错误码：46"));
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(StripsAndWells, StepsAndRampsOnAFreeOutline) {
  struct Case {
    short comType;
    int (CCompLogicTarvel::*build)(const AcDbObjectId&);
    AcRxClass* (*desc)();
  };
  const Case cases[] = {{816, &CCompLogicTarvel::Comp_DrawTJFree, &CKwAcStepEx::desc},
                        {817, &CCompLogicTarvel::Comp_DrawPDFree, &CKwAcPDEx::desc}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comType);
    int comId = makeCurrent(c.comType);
    auto* curve = new AcDbPolyline(poly({{0, 0, 0}, {3000, 0, 0}, {3000, 1200, 0}}));
    curve->setConstantWidth(20);
    AcDbObjectId curveId = append(curve);
    ASSERT_EQ((logic().*c.build)(curveId), RTNORM);
    AcDbObjectIdArray made = entitiesOf(c.desc());
    ASSERT_EQ(made.length(), 1);
    EXPECT_TRUE(with<CKwAcLineEnt>(made[0], [&](CKwAcLineEnt& e) {
      EXPECT_EQ(e.GetComId(), comId);
      AcDbPolyline cent;
      e.GetPolyCent(cent);
      EXPECT_TRUE(samePoly(cent, {{0, 0, 0}, {3000, 0, 0}, {3000, 1200, 0}}, false));
    }));
    EXPECT_TRUE(with<AcDbPolyline>(curveId, [](AcDbPolyline& p) { EXPECT_TRUE(p.hasWidth()); }));
  }
}

TEST_F(StripsAndWells, StepsAndRampsAtAPointAreTurnedAboutIt) {
  struct Case {
    short comType;
    int (CCompLogicTarvel::*build)();
    AcRxClass* (*desc)();
  };
  const Case cases[] = {{806, &CCompLogicTarvel::Comp_DrawStep, &CKwAcStep::desc},
                        {807, &CCompLogicTarvel::Comp_DrawPD, &CKwAcPD::desc}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comType);
    int comId = makeCurrent(c.comType);
    tarvel::transcript().clear();
    queue(L"4000,2000\n@sample 4000,3000\n90\n");
    ASSERT_EQ((logic().*c.build)(), RTNORM);
    EXPECT_TRUE(said(L"插入点:"));
    EXPECT_TRUE(said(L"指定旋转角度:"));
    EXPECT_EQ(leftInQueue(), 0u);
    AcDbObjectIdArray made = entitiesOf(c.desc());
    ASSERT_EQ(made.length(), 1);
    EXPECT_TRUE(with<CKwAcDotEnt>(made[0], [&](CKwAcDotEnt& e) {
      EXPECT_EQ(e.GetComId(), comId);
      EXPECT_TRUE(e.GetInsertPt().isEqualTo(AcGePoint3d(4000, 2000, 0)));
      EXPECT_TRUE(e.GetVctX().isEqualTo(AcGeVector3d::kYAxis, AcGeTol(1e-9, 1e-9)));
      EXPECT_FALSE(e.isHighlighted());
    }));

    // A cancelled point makes nothing; Enter at the turn keeps it unturned.
    queue(L"*Cancel*\n");
    EXPECT_EQ((logic().*c.build)(), RTCAN);
    EXPECT_EQ(entitiesOf(c.desc()).length(), 1);
    queue(L"0,0\n\n");
    EXPECT_EQ((logic().*c.build)(), RTNORM);
    made = entitiesOf(c.desc());
    ASSERT_EQ(made.length(), 2);
    EXPECT_TRUE(with<CKwAcDotEnt>(made[1], [&](CKwAcDotEnt& e) {
      EXPECT_TRUE(e.GetVctX().isEqualTo(AcGeVector3d::kXAxis));
    }));
  }
  // Without a current component the point is asked first, then nothing is made.
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  queue(L"0,0\n");
  EXPECT_EQ(logic().Comp_DrawStep(), RTERROR);
  EXPECT_EQ(leftInQueue(), 0u);
  EXPECT_EQ(entitiesOf(CKwAcStep::desc()).length(), 2);
}

}  // namespace
