// The user's area components on a curve, as rings and elliptic rings sized by
// dragging, and point and cube components at a point.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/acadstd.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbSymbolTable.h"
#include "base/arxbase/KwLayer.h"
#include "shell/CmdsTarvel.h"
#include "strips/StripsTestSupport.h"

namespace {

using stripstest::poly;
using stripstest::samePoly;
using stripstest::V;

class UserComs : public stripstest::StripsTest {
 protected:
  struct Ring {
    CKwAcAreaCom::ACTYPE type = CKwAcAreaCom::kPolyArea;
    double radiusA = -1, radiusB = -1, width = -1;
    AcGePoint3d centre;
    AcGeVector3d direction;
    int comId = -1;
    CString name;
  };
  Ring ringOf(const AcDbObjectId& id) {
    Ring r;
    EXPECT_TRUE(with<CKwAcAreaCom>(id, [&](CKwAcAreaCom& a) {
      r = {a.GetAcType(), a.GetRadiusA(), a.GetRadiusB(), a.GetRingWid(), a.GetCenter(), a.GetDirection(),
           a.GetComId(), a.GetName()};
      EXPECT_FALSE(a.isHighlighted());
    }));
    return r;
  }
};

TEST_F(UserComs, AreaComponentClosesItsCurveAndDropsNeedlessVertices) {
  int comId = makeCurrent(903);
  // An open rectangle with a needless vertex in its first edge.
  auto* curve = new AcDbPolyline(poly({{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {0, 1000, 0}}));
  curve->setConstantWidth(10);
  AcDbObjectId curveId = append(curve);
  AcDbObjectId newId;
  ASSERT_EQ(logic().Comp_DrawAreaCom(curveId, newId), RTNORM);
  EXPECT_TRUE(isClosedPoly(curveId));
  EXPECT_TRUE(with<CKwAcAreaCom>(newId, [&](CKwAcAreaCom& a) {
    EXPECT_EQ(a.GetAcType(), CKwAcAreaCom::kPolyArea);
    EXPECT_EQ(a.GetComId(), comId);
    EXPECT_EQ(a.GetName(), CVxComponentManager::Instance()->GetComName(comId));
    AcDbPolyline bound;
    ASSERT_TRUE(a.GetBound(bound));
    EXPECT_TRUE(samePoly(bound, {{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {0, 1000, 0}}, true));
    EXPECT_NEAR(a.GetArea(), 2000000.0, 1e-6);
  }));

  // Not a polyline, no current component, a curve within 1 of a point.
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  AcDbObjectId dot = addPoly({{5, 5, 0}, {5.5, 5, 0}, {5.5, 5.5, 0}});
  int count = entityCount();
  AcDbObjectId none;
  EXPECT_EQ(logic().Comp_DrawAreaCom(line, none), RTERROR);
  EXPECT_EQ(logic().Comp_DrawAreaCom(dot, none), RTERROR);
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  EXPECT_EQ(logic().Comp_DrawAreaCom(curveId, none), RTERROR);
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(entityCount(), count);
}

TEST_F(UserComs, RingsFromTheDraggedRadiusAndWidth) {
  struct Case {
    const char* name;
    const wchar_t* script;  // width, centre, radius drag
    int result;
    double radius, width;   // of the ring made: its outer radius and its width
  };
  // The dragged radius is the inner circle the preview draws, the ring
  // reaching outward by its width (circles of 1000 and 1300 for the first).
  const Case cases[] = {
      {"a ring", L"300\n1000,1000\n@sample 1500,1000\n2000,1000\n", RTNORM, 1300, 300},
      {"a tiny radius makes a disc of the width", L"300\n1000,1000\n1000.5,1000\n", RTNORM, 300, 0},
      {"both tiny make nothing", L"0.5\n1000,1000\n1000.5,1000\n", RTERROR, 0, 0},
      {"a negative width is no width: a disc of the radius", L"-300\n1000,1000\n2000,1000\n", RTNORM, 1000, 0},
      {"a tiny width is no width", L"0.5\n1000,1000\n2000,1000\n", RTNORM, 1000, 0},
      {"cancelled width", L"*Cancel*\n", RTCAN, 0, 0},
      {"cancelled centre", L"300\n*Cancel*\n", RTCAN, 0, 0},
      {"ended drag", L"300\n1000,1000\n\n", RTERROR, 0, 0},
  };
  int comId = makeCurrent(903);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvel::transcript().clear();
    queue(c.script);
    AcDbObjectIdArray ids;
    AcDbObjectId earlier = addPoly({{0, 0, 0}, {1, 0, 0}});
    ids.append(earlier);
    int before = entitiesOf(CKwAcAreaCom::desc()).length();
    EXPECT_EQ(logic().Comp_DrawTorus(ids), c.result);
    EXPECT_EQ(leftInQueue(), 0u);
    EXPECT_TRUE(said(L"请输入圆环宽度："));
    AcDbObjectIdArray rings = entitiesOf(CKwAcAreaCom::desc());
    if (c.result != RTNORM) {
      EXPECT_EQ(rings.length(), before);
      EXPECT_EQ(ids.length(), 1);
      continue;
    }
    EXPECT_TRUE(said(L"请选择圆心位置:"));
    ASSERT_EQ(rings.length(), before + 1);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], earlier);
    EXPECT_EQ(ids[1], rings.last());
    Ring r = ringOf(ids[1]);
    EXPECT_EQ(r.type, CKwAcAreaCom::kRing);
    EXPECT_NEAR(r.radiusA, c.radius, 1e-9);
    EXPECT_NEAR(r.width, c.width, 1e-9);
    // The hole is what is left inside the width.
    const double inner = c.width > 0 ? c.radius - c.width : 0.0;
    EXPECT_TRUE(with<CKwAcAreaCom>(ids[1], [&](CKwAcAreaCom& a) {
      EXPECT_NEAR(a.GetAreaofAC(), M_PI * (c.radius * c.radius - inner * inner), 1e-6);
    }));
    EXPECT_TRUE(r.centre.isEqualTo(AcGePoint3d(1000, 1000, 0)));
    EXPECT_EQ(r.comId, comId);
    EXPECT_EQ(r.name, CVxComponentManager::Instance()->GetComName(comId));
  }
}

TEST_F(UserComs, EllipticRingIsTurnedAboutItsCentre) {
  int comId = makeCurrent(903);
  tarvel::transcript().clear();
  // Width 100, centre, first axis 2000 along X, second 800, then turned 90 degrees.
  queue(L"100\n500,500\n2500,500\n500,1300\n@sample 500,2000\n90\n");
  AcDbObjectIdArray ids;
  ASSERT_EQ(logic().Comp_DrawEllipse(ids), RTNORM);
  EXPECT_EQ(leftInQueue(), 0u);
  EXPECT_TRUE(said(L"请输入椭圆环宽度："));
  EXPECT_TRUE(said(L"请选择椭圆中心位置:"));
  ASSERT_EQ(ids.length(), 1);
  Ring r = ringOf(ids[0]);
  EXPECT_EQ(r.type, CKwAcAreaCom::kEllipseRing);
  // The dragged axes are the inner ellipse the preview draws; the outer one is
  // 100 larger on each.
  EXPECT_NEAR(r.radiusA, 2100, 1e-9);
  EXPECT_NEAR(r.radiusB, 900, 1e-9);
  EXPECT_NEAR(r.width, 100, 1e-9);
  EXPECT_TRUE(r.centre.isEqualTo(AcGePoint3d(500, 500, 0)));
  EXPECT_TRUE(r.direction.isEqualTo(AcGeVector3d::kYAxis, AcGeTol(1e-9, 1e-9)));
  EXPECT_EQ(r.comId, comId);

  // The turn's own result is the result: Enter leaves it as made.
  queue(L"100\n0,0\n2000,0\n0,800\n\n");
  ids.setLogicalLength(0);
  EXPECT_EQ(logic().Comp_DrawEllipse(ids), RTNONE);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_TRUE(ringOf(ids[0]).direction.isEqualTo(AcGeVector3d::kXAxis, AcGeTol(1e-9, 1e-9)));
}

TEST_F(UserComs, EllipticRingWithoutASecondAxisIsTheCircleItsPreviewShows) {
  // The second drag ends within 1 of the first axis (no change for the jig, so
  // no second axis), or the ring width is negative: the component is the ring
  // the preview drew, with an area.
  struct Case {
    const char* name;
    const wchar_t* script;  // width, centre, first and second axis, turn
    double radiusA, radiusB, width;
  };
  const Case cases[] = {
      {"second pick on the first axis", L"100\n0,0\n2000,0\n0,2000\n0\n", 2100, 2100, 100},
      {"second pick within 1 of it", L"100\n0,0\n2000,0\n0,2000.5\n0\n", 2100, 2100, 100},
      {"negative width", L"-100\n0,0\n2000,0\n0,800\n0\n", 2000, 800, 0},
  };
  makeCurrent(903);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    queue(c.script);
    AcDbObjectIdArray ids;
    ASSERT_EQ(logic().Comp_DrawEllipse(ids), RTNORM);
    EXPECT_EQ(leftInQueue(), 0u);
    ASSERT_EQ(ids.length(), 1);
    Ring r = ringOf(ids[0]);
    EXPECT_NEAR(r.radiusA, c.radiusA, 1e-9);
    EXPECT_NEAR(r.radiusB, c.radiusB, 1e-9);
    EXPECT_NEAR(r.width, c.width, 1e-9);
    EXPECT_TRUE(with<CKwAcAreaCom>(ids[0], [&](CKwAcAreaCom& a) {
      AcDbPolyline bound;
      EXPECT_TRUE(a.GetBound(bound));
      EXPECT_GT(a.GetArea(), 0.0);
    }));
  }
}

TEST_F(UserComs, RingOfAComponentItCannotTakeLeavesNothing) {
  // The current component is a line component: an area component does not
  // take it, and no ring without a component is left in the drawing.
  makeCurrent(902);
  int count = entityCount();
  queue(L"300\n0,0\n1000,0\n");
  AcDbObjectIdArray ids;
  EXPECT_EQ(logic().Comp_DrawTorus(ids), RTERROR);
  queue(L"100\n0,0\n2000,0\n0,800\n0\n");
  EXPECT_EQ(logic().Comp_DrawEllipse(ids), RTERROR);
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_EQ(entityCount(), count);
  EXPECT_FALSE(said(L"创建面构件实体失败！"));
}

TEST_F(UserComs, PointComponentLiesRoundItsPoint) {
  int comId = makeCurrent(901);
  queue(L"5000,3000\n");
  ASSERT_EQ(logic().Comp_DrawPointCom(), RTNORM);
  EXPECT_TRUE(said(L"插入点:"));
  AcDbObjectIdArray made = entitiesOf(CKwAcPointCom::desc());
  ASSERT_EQ(made.length(), 1);
  EXPECT_TRUE(with<CKwAcPointCom>(made[0], [&](CKwAcPointCom& p) {
    EXPECT_EQ(p.GetComId(), comId);
    EXPECT_EQ(p.GetName(), CVxComponentManager::Instance()->GetComName(comId));
    EXPECT_EQ(p.GetFillType(), CString(L"NET 45 5"));
    EXPECT_TRUE(p.GetInsertPt().isEqualTo(AcGePoint3d(5000, 3000, 0)));
    // The section is the circle of radius 100 round the point, placed once.
    AcDbPolyline actual;
    ASSERT_TRUE(p.GetJmActual(actual));
    EXPECT_TRUE(samePoly(actual, {{5100, 3000, 1}, {4900, 3000, 1}}, true));
    AcDbExtents ext;
    ASSERT_EQ(p.getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(4900, 2900, 0), AcGeTol(1e-6, 1e-6)));
    EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(5100, 3100, 0), AcGeTol(1e-6, 1e-6)));
    // Its label stands by it, not by the origin.
    EXPECT_LT(p.GetTextPosition().distanceTo(AcGePoint3d(5000, 3000, 0)), 200.0);
  }));

  queue(L"*Cancel*\n");
  EXPECT_EQ(logic().Comp_DrawPointCom(), RTCAN);
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  queue(L"0,0\n");
  EXPECT_EQ(logic().Comp_DrawPointCom(), RTERROR);
  EXPECT_EQ(entitiesOf(CKwAcPointCom::desc()).length(), 1);
}

TEST_F(UserComs, CubeComponentAtItsPoint) {
  int comId = makeCurrent(904);
  queue(L"2000,1000\n");
  ASSERT_EQ(logic().Comp_DrawCubeCom(), RTNORM);
  EXPECT_TRUE(said(L"选择插入点:"));
  AcDbObjectIdArray made = entitiesOf(CKwAcCubeCom::desc());
  ASSERT_EQ(made.length(), 1);
  EXPECT_TRUE(with<CKwAcCubeCom>(made[0], [&](CKwAcCubeCom& c) {
    EXPECT_EQ(c.GetComId(), comId);
    EXPECT_TRUE(c.GetInsertPt().isEqualTo(AcGePoint3d(2000, 1000, 0)));
    AcDbPolyline bound;
    ASSERT_TRUE(c.GetBound(bound));
    AcDbExtents ext;
    ASSERT_EQ(c.getGeomExtents(ext), Acad::eOk);
    AcGePoint3d mid = ext.minPoint() + (ext.maxPoint() - ext.minPoint()) / 2.0;
    EXPECT_TRUE(mid.isEqualTo(AcGePoint3d(2000, 1000, mid.z), AcGeTol(1e-6, 1e-6)));
  }));
  queue(L"*Cancel*\n");
  EXPECT_EQ(logic().Comp_DrawCubeCom(), RTCAN);
  EXPECT_EQ(entitiesOf(CKwAcCubeCom::desc()).length(), 1);
}

TEST_F(UserComs, RectangleCommandStopsAtTheFirstComponentNotMade) {
  // No current component: the first rectangle makes nothing, the command ends
  // there (the second rectangle is not asked for) and the rectangle is gone.
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  queue(L"0,0\n1000,1000\n2000,0\n3000,1000\n");
  CCmdsTarvel::Instance()->Cmd_DrawAreaComRect();
  EXPECT_EQ(leftInQueue(), 2u);
  EXPECT_EQ(entityCount(), 0);

  // With one, rectangles until Enter; only the components stay.
  tarvel::inputQueue().clear();
  makeCurrent(903);
  queue(L"0,0\n1000,1000\n2000,0\n3000,1000\n\n");
  CCmdsTarvel::Instance()->Cmd_DrawAreaComRect();
  EXPECT_EQ(leftInQueue(), 0u);
  EXPECT_EQ(entitiesOf(CKwAcAreaCom::desc()).length(), 2);
  EXPECT_EQ(entityCount(), 2);
}

}  // namespace

// A point or cube component that cannot be finished (its layer is locked, so
// the new entity does not reopen for write) is taken away again: nothing
// half-made stays, and the layer keeps its lock.
TEST_F(UserComs, PointAndCubeComponentsThatCannotBeFinishedLeaveNothing) {
  testsupport::addLayer(acdbHostApplicationServices()->workingDatabase(), L"KW_零星", false, true);
  makeCurrent(901);
  queue(L"5000,3000\n");
  EXPECT_EQ(logic().Comp_DrawPointCom(), RTERROR);
  EXPECT_EQ(entitiesOf(CKwAcPointCom::desc()).length(), 0);
  makeCurrent(904);
  queue(L"5000,3000\n");
  EXPECT_EQ(logic().Comp_DrawCubeCom(), RTERROR);
  EXPECT_EQ(entitiesOf(CKwAcCubeCom::desc()).length(), 0);
  EXPECT_TRUE(testsupport::isLayerLocked(KwLayer::GetLayerId(L"KW_零星")));
}
