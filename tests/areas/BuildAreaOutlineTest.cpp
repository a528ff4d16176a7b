// Building-area outlines: the outer-wall route, the default building area,
// rectangles and free curves.
#include "areas/AreasTestSupport.h"

#include "arx/db/AcDbLine.h"
#include "kernel/vxpub/VxPubFun.h"
#include "siblings/WallExport.h"

namespace {

using areastest::rect;
using enttest::area;
using enttest::poly;
using enttest::samePoly;

// The building on the centre-line rectangle (0, 0)-(10000, 8000) with walls
// 240 thick: its outer-wall outline runs 120 outside the centre line.
constexpr double kWall = 240.0;
constexpr double kOuterArea = 10240.0 * 8240.0;

class OuterWallRoute : public areastest::AreasTest {
 protected:
  void SetUp() override {
    AreasTest::SetUp();
    buildAreaCom_ = comOfType(812);
    ASSERT_GT(buildAreaCom_, 0);
  }
  void building() { wallRing(0, 0, 10000, 8000, kWall); }
  int draw(bool insulation = false, double outward = 0.0) {
    return logic().Comp_DrawBuildArea(buildAreaCom_, insulation, outward, ids_);
  }
  int buildAreaCom_ = -1;
  AcDbObjectIdArray ids_;
};

TEST_F(OuterWallRoute, ARectangularBuildingGivesOneAutoBuiltAreaOnItsOutline) {
  building();
  AcDbObjectId before = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  ids_.append(before);
  ASSERT_EQ(draw(), RTNORM);

  // The caller's list is added to, not replaced.
  ASSERT_EQ(ids_.length(), 2);
  EXPECT_EQ(ids_[0], before);
  AcDbObjectIdArray areas = buildAreas();
  ASSERT_EQ(areas.length(), 1);
  EXPECT_EQ(areas[0], ids_[1]);
  AreaState s = stateOf(ids_[1]);
  ASSERT_TRUE(s.opened);
  EXPECT_NEAR(s.area, kOuterArea, 1e-3);
  EXPECT_EQ(s.bound.numVerts(), 4u);  // no needless vertex at the wall joints
  EXPECT_EQ(s.autoBuild, 1);
  EXPECT_EQ(s.comId, buildAreaCom_);
  EXPECT_EQ(s.layer, L"KW_建筑面积");
  // The wall module's outline curves were temporaries.
  EXPECT_EQ(countOf(AcDbPolyline::desc()), 0);
}

TEST_F(OuterWallRoute, OutwardDistanceWidensTheOutline) {
  struct Case {
    double outward;
    double width, height;  // of the building area
  };
  const Case cases[] = {
      {0.0, 10240, 8240},   {1e-7, 10240, 8240},  // equal to 0 within the tolerance: unchanged
      {500.0, 11240, 9240}, {-120.0, 10000, 8000},
  };
  building();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outward);
    ids_.setLogicalLength(0);
    ASSERT_EQ(draw(false, c.outward), RTNORM);
    ASSERT_EQ(ids_.length(), 1);
    EXPECT_EQ(buildAreas().length(), 1);  // each run replaces the one before
    AreaState s = stateOf(ids_[0]);
    EXPECT_NEAR(s.area, c.width * c.height, 1e-3);
    EXPECT_EQ(s.bound.numVerts(), 4u);
  }
}

TEST_F(OuterWallRoute, RegenerationReplacesOnlyAutoBuiltAreas) {
  building();
  AcDbObjectId drawnFreely = buildArea(rect(20000, 0, 21000, 1000), 1);
  AcDbObjectId oldAuto = buildArea(rect(30000, 0, 31000, 1000), 0);
  ASSERT_EQ(draw(), RTNORM);
  ASSERT_EQ(draw(), RTNORM);
  ASSERT_EQ(ids_.length(), 2);
  EXPECT_TRUE(oldAuto.isErased());
  EXPECT_TRUE(ids_[0].isErased());  // the first run's area went with the second run
  EXPECT_FALSE(ids_[1].isErased());
  EXPECT_FALSE(drawnFreely.isErased());
  EXPECT_EQ(buildAreas().length(), 2);
}

TEST_F(OuterWallRoute, WithoutWallsTheUserIsToldAndNothingChanges) {
  AcDbObjectId old = buildArea(rect(0, 0, 1000, 1000), 0);
  ASSERT_EQ(draw(), RTERROR);
  auto boxes = boxesWith(L"请先形成外墙外边线!");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"");
  EXPECT_EQ(boxes[0].style, 0u);
  EXPECT_FALSE(old.isErased());
  EXPECT_TRUE(ids_.isEmpty());
}

TEST_F(OuterWallRoute, TheCurrentComponentRouteNeedsAComponent) {
  building();
  int flag = 0;
  double outward = 0.0;
  ASSERT_TRUE(manager().SetCurComID(-1));
  EXPECT_EQ(logic().Comp_DrawBuildAreaOfCurCom(flag, outward, ids_), RTERROR);
  EXPECT_EQ(buildAreas().length(), 0);
  EXPECT_EQ(countOf(AcDbPolyline::desc()), 0);

  ASSERT_TRUE(manager().SetCurComID(buildAreaCom_));
  EXPECT_EQ(logic().Comp_DrawBuildAreaOfCurCom(flag, outward, ids_), RTNORM);
  ASSERT_EQ(ids_.length(), 1);
  EXPECT_EQ(stateOf(ids_[0]).comId, buildAreaCom_);
}

// A creation that fails part-way leaves the floor as it was: the old
// auto-built areas stay, what this run made is gone, the caller's list is
// unchanged.
TEST_F(OuterWallRoute, AFailurePartWayKeepsTheOldAreas) {
  building();
  wallRing(20000, 0, 26000, 4000, kWall);  // a second building: two outlines
  AcDbObjectId old = buildArea(rect(0, 0, 500, 500), 0);
  AcDbObjectId keep = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  ids_.append(keep);
  {
    VxPubFun::CAppendRefusal refusal(1);  // the first new area goes in, the second is refused
    EXPECT_EQ(draw(), RTERROR);
    EXPECT_EQ(refusal.Refused(), 1);
  }
  EXPECT_FALSE(old.isErased());
  AcDbObjectIdArray areas = buildAreas();
  ASSERT_EQ(areas.length(), 1);
  EXPECT_EQ(areas[0], old);
  ASSERT_EQ(ids_.length(), 1);
  EXPECT_EQ(ids_[0], keep);
  EXPECT_EQ(transcriptCount(L"创建零星构件实体失败！"), 1u);
  EXPECT_EQ(countOf(AcDbPolyline::desc()), 0);

  // Once the drawing takes them, both buildings get their areas.
  ASSERT_EQ(draw(), RTNORM);
  EXPECT_TRUE(old.isErased());
  EXPECT_EQ(buildAreas().length(), 2);
}

TEST_F(OuterWallRoute, AnOffsetThatCollapsesChangesNothing) {
  building();
  AcDbObjectId old = buildArea(rect(0, 0, 500, 500), 0);
  EXPECT_EQ(draw(false, -6000.0), RTERROR);
  EXPECT_FALSE(old.isErased());
  EXPECT_EQ(buildAreas().length(), 1);
  EXPECT_TRUE(ids_.isEmpty());
  EXPECT_EQ(countOf(AcDbPolyline::desc()), 0);
}

// New areas on a locked layer cannot be reopened to mark them auto-built: the
// run fails and takes away what it made; the lock stays.
TEST_F(OuterWallRoute, ANewAreaThatCannotBeReopenedIsErased) {
  building();
  AcDbObjectId old = buildArea(rect(0, 0, 500, 500), 0);
  lockLayer(L"KW_建筑面积", true);
  EXPECT_EQ(draw(), RTERROR);
  EXPECT_TRUE(logHas(L"CCompLogicTarvel::Comp_DrawBuildArea 打开生成的实体出错，错误码："));
  AcDbObjectIdArray areas = buildAreas();
  ASSERT_EQ(areas.length(), 1);
  EXPECT_EQ(areas[0], old);
  EXPECT_TRUE(ids_.isEmpty());
  EXPECT_TRUE(layerLocked(L"KW_建筑面积"));
  EXPECT_EQ(countOf(AcDbPolyline::desc()), 0);
}

TEST_F(OuterWallRoute, AnOldAreaThatDoesNotOpenIsLoggedAndLeft) {
  building();
  AcDbObjectId old = buildArea(rect(0, 0, 500, 500), 0);
  CKwAcBuildArea* held = nullptr;
  ASSERT_EQ(acdbOpenObject(held, old, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(draw(), RTNORM);
  held->close();
  EXPECT_TRUE(logHas(L"CCompLogicTarvel::Comp_DrawBuildArea 打开原先的实体失败，错误码： "));
  EXPECT_FALSE(old.isErased());
  EXPECT_EQ(buildAreas().length(), 2);
}

// --- Insulation layers and columns --------------------------------------------

class InsulationRoute : public OuterWallRoute {
 protected:
  // An insulation strip `thick` wide along the line from a to b, reaching
  // `into` to its left and the rest to its right.
  AcDbObjectId insulation(const AcGePoint3d& a, const AcGePoint3d& b, double thick, double into = 0.0) {
    auto* ent = new CKwAcBwc();
    EXPECT_TRUE(ent->SetPolyCent(poly({{a.x, a.y, 0}, {b.x, b.y, 0}})));
    EXPECT_TRUE(ent->setWidth(thick));
    EXPECT_TRUE(ent->SetLeftWidth(into));
    return append(ent);
  }
  AcDbObjectId column(double x, double y, double size) {
    return append(new CKwAcPole(AcGePoint3d(x, y, 0), size, size));
  }
  // The areas of the building areas made, in order.
  std::vector<double> madeAreas() {
    std::vector<double> out;
    for (int i = 0; i < ids_.length(); ++i) out.push_back(stateOf(ids_[i]).area);
    return out;
  }
};

TEST_F(InsulationRoute, InsulationAndColumnsJoinTheAreaOnlyWhenInsulationLiesInIt) {
  struct Case {
    const char* name;
    bool flag;
    bool insulationOnFace;  // a strip along the south wall, 90 outside its face and 10 into it
    bool insulationFar;     // a strip far from the building
    bool column;            // a 400 column standing apart from the building
    std::vector<double> areas;
  };
  const double strip = 10240.0 * 90.0;
  const double col = 400.0 * 400.0;
  const Case cases[] = {
      {"flag off", false, true, false, true, {kOuterArea}},
      {"no insulation", true, false, false, true, {kOuterArea}},
      {"insulation outside everything", true, false, true, true, {kOuterArea}},
      {"insulation on the face", true, true, false, false, {kOuterArea + strip}},
      {"insulation and a column", true, true, false, true, {kOuterArea + strip, col}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ids_.setLogicalLength(0);
    building();
    if (c.insulationOnFace) insulation(AcGePoint3d(-120, -120, 0), AcGePoint3d(10120, -120, 0), 100, 10);
    if (c.insulationFar) insulation(AcGePoint3d(50000, 0, 0), AcGePoint3d(60000, 0, 0), 100);
    if (c.column) column(-3000, -3000, 400);
    ASSERT_EQ(draw(c.flag), RTNORM);
    std::vector<double> got = madeAreas();
    std::sort(got.begin(), got.end(), std::greater<double>());
    ASSERT_EQ(got.size(), c.areas.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.areas[i], 1e-2) << i;
  }
}

// --- The default building area -------------------------------------------------

class DefaultBuildArea : public areastest::AreasTest {};

TEST_F(DefaultBuildArea, UsesTheFloorsComponentOrMakesJZMJ1) {
  int floorId = -1;
  ASSERT_TRUE(CAccessProject_FloorTable().InsertFloor(L"2层", 1, floorId));
  ASSERT_TRUE(manager().SetCurFloorID(floorId));
  wallRing(0, 0, 10000, 8000, kWall);

  AcDbObjectIdArray ids;
  ids.append(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
  ASSERT_EQ(logic().Comp_GenBuildAreaDefault(ids), RTNORM);
  ASSERT_EQ(ids.length(), 1);  // cleared first
  CUIntArray comIds;
  CStringArray names;
  ASSERT_TRUE(CAccessProject_ComponentsTable().GetComsListData(floorId, 812, comIds, names));
  ASSERT_EQ(comIds.GetSize(), 1);
  EXPECT_EQ(names[0], CString(L"JZMJ1"));
  AreaState s = stateOf(ids[0]);
  EXPECT_EQ(s.comId, static_cast<int>(comIds[0]));
  EXPECT_EQ(s.autoBuild, 1);
  EXPECT_NEAR(s.area, kOuterArea, 1e-3);

  // Again: the same component, the area replaced.
  ASSERT_EQ(logic().Comp_GenBuildAreaDefault(ids), RTNORM);
  ASSERT_TRUE(CAccessProject_ComponentsTable().GetComsListData(floorId, 812, comIds, names));
  EXPECT_EQ(comIds.GetSize(), 1);
  EXPECT_EQ(buildAreas().length(), 1);
}

TEST_F(DefaultBuildArea, WithoutAFloorNothingIsMade) {
  wallRing(0, 0, 10000, 8000, kWall);
  ASSERT_TRUE(manager().SetCurFloorID(-1));
  AcDbObjectIdArray ids;
  EXPECT_EQ(logic().Comp_GenBuildAreaDefault(ids), RTERROR);
  EXPECT_EQ(buildAreas().length(), 0);
}

// --- Rectangles ---------------------------------------------------------------------

class RectRoute : public areastest::AreasTest {
 protected:
  static AcGePoint3dArray points(int n) {
    const AcGePoint3d all[] = {{0, 0, 500}, {4000, 0, 500}, {4000, 3000, 500}, {0, 3000, 500}, {9000, 9000, 0}};
    AcGePoint3dArray pts;
    for (int i = 0; i < n; ++i) pts.append(all[i]);
    return pts;
  }
};

TEST_F(RectRoute, FourCornersMakeAFreelyDrawnAreaOnTheBuildAreaLayer) {
  ASSERT_TRUE(manager().SetCurComID(comOfType(812)));
  for (int n : {4, 5}) {  // only the first four points count
    SCOPED_TRACE(n);
    AcGePoint3dArray pts = points(n);
    AcDbObjectId id;
    ASSERT_EQ(logic().Comp_DrawBuildAreaRect(pts, id), RTNORM);
    AreaState s = stateOf(id);
    ASSERT_TRUE(s.opened);
    EXPECT_TRUE(samePoly(s.bound, {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}}, true));
    EXPECT_EQ(s.bound.elevation(), 0.0);  // z of the points is ignored
    EXPECT_EQ(s.autoBuild, 0);
    EXPECT_EQ(s.layer, L"KW_建筑面积");
    CKwAcBuildArea* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(ent->color().isByLayer());
    ent->close();
  }
}

TEST_F(RectRoute, RefusedInputMakesNothing) {
  struct Case {
    const char* name;
    int points;
    short comType;  // of the current component; 0 for none
    bool refuseAppend;
  };
  const Case cases[] = {
      {"no point", 0, 812, false},
      {"three points", 3, 812, false},
      {"no current component", 4, 0, false},
      {"a component of another type", 4, 804, false},
      {"the drawing refuses it", 4, 812, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(manager().SetCurComID(c.comType ? comOfType(c.comType) : -1));
    AcGePoint3dArray pts = points(c.points);
    AcDbObjectId id;
    int result;
    {
      VxPubFun::CAppendRefusal refusal(c.refuseAppend ? 0 : 1000);
      result = logic().Comp_DrawBuildAreaRect(pts, id);
    }
    EXPECT_EQ(result, RTERROR);
    EXPECT_TRUE(id.isNull());
    AcDbObjectIdArray all;
    db_->modelSpaceIds(all, true);
    EXPECT_EQ(all.length(), 0);
    EXPECT_TRUE(layerId(L"KW_建筑面积").isNull() || layerId(L"KW_建筑面积").isErased());
    EXPECT_EQ(transcriptCount(L"创建零星构件实体失败"), 0u);
  }
}

// --- Free curves ------------------------------------------------------------------

class FreeRoute : public areastest::AreasTest {};

TEST_F(FreeRoute, AnOpenPolylineMakesAClosedFreelyDrawnAreaAndStaysAsDrawn) {
  ASSERT_TRUE(manager().SetCurComID(comOfType(812)));
  AcDbPolyline drawn = poly({{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}, {1500, 2000, 0}, {0, 2000, 0}, {0, 0, 0}});
  drawn.setConstantWidth(50);
  AcDbObjectId curve = append(new AcDbPolyline(drawn));
  ASSERT_EQ(logic().Comp_DrawBuildAreaFree(curve), RTNORM);
  AcDbObjectIdArray areas = buildAreas();
  ASSERT_EQ(areas.length(), 1);
  AreaState s = stateOf(areas[0]);
  EXPECT_TRUE(samePoly(s.bound, {{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}, {0, 2000, 0}}, true));
  EXPECT_FALSE(s.bound.hasWidth());
  EXPECT_EQ(s.autoBuild, 0);
  AcDbPolyline after = polyAt(curve);
  EXPECT_FALSE(after.closed());
  EXPECT_EQ(after.numVerts(), 6u);
}

TEST_F(FreeRoute, RefusedInputMakesNothing) {
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  AcDbObjectId curve = append(new AcDbPolyline(rect(0, 0, 3000, 2000)));
  ASSERT_TRUE(manager().SetCurComID(-1));
  EXPECT_EQ(logic().Comp_DrawBuildAreaFree(curve), RTERROR);
  ASSERT_TRUE(manager().SetCurComID(comOfType(812)));
  EXPECT_EQ(logic().Comp_DrawBuildAreaFree(line), RTERROR);
  EXPECT_EQ(logic().Comp_DrawBuildAreaFree(AcDbObjectId()), RTERROR);
  // On a locked layer the new area cannot be marked: it goes again.
  lockLayer(L"KW_建筑面积", true);
  EXPECT_EQ(logic().Comp_DrawBuildAreaFree(curve), RTERROR);
  EXPECT_EQ(buildAreas().length(), 0);
  EXPECT_TRUE(layerLocked(L"KW_建筑面积"));
}

}  // namespace
