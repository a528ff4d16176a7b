// The wall, axis and column modules' exports, and the model host commands.
#include <memory>
#include <tuple>

#include "EntityTestSupport.h"
#include "arx/db/AcDbGroup.h"
#include "arx/db/AcDbLine.h"
#include "arx/ed/AcEdCommandStack.h"
#include "mfc/io/HostIO.h"
#include "siblings/AxisExport.h"
#include "siblings/KwPole.h"
#include "siblings/ModelCommands.h"
#include "siblings/WallExport.h"

using namespace enttest;

namespace {

class Siblings : public EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    tarvel::inputQueue().clear();
    tarvel::transcript().clear();
  }
  void TearDown() override {
    tarvel::inputQueue().clear();
    EntityTest::TearDown();
  }

  // Walls along a closed centre line, each `width` thick.
  AcDbObjectIdArray ringOfWalls(const std::vector<AcGePoint3d>& pts, double width) {
    AcDbObjectIdArray ids;
    for (size_t i = 0; i < pts.size(); ++i)
      ids.append(append(new CKwAcWall(pts[i], pts[(i + 1) % pts.size()], width)));
    return ids;
  }

  int countOf(AcRxClass* cls) {
    AcDbObjectIdArray ids;
    db_->idsOfClass(cls, true, ids);
    return ids.length();
  }

  AcDbPolyline polyAt(const AcDbObjectId& id) {
    AcDbPolyline out;
    AcDbPolyline* p = nullptr;
    EXPECT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
    if (p) {
      out = *p;
      p->close();
    }
    return out;
  }
};

// The L-shaped building: 12 m by 6 m with a 6 m by 6 m wing, its long sides
// each built of two walls, eight walls in all.
const std::vector<AcGePoint3d> kLShape = {
    {0, 0, 0},         {6000, 0, 0},     {12000, 0, 0}, {12000, 6000, 0},
    {6000, 6000, 0},   {6000, 12000, 0}, {0, 12000, 0}, {0, 6000, 0},
};

}  // namespace

TEST_F(Siblings, OuterWallOutlineOfAnLShapedBuilding) {
  ringOfWalls(kLShape, 240);
  AcDbObjectIdArray ids;
  ASSERT_EQ(WallExport::GetWQWBX(ids), 1);
  ASSERT_EQ(ids.length(), 1);
  AcDbPolyline outline = polyAt(ids[0]);
  EXPECT_TRUE(outline.isClosed());
  // The centre-line outline moved out by half the thickness, mitred: area
  // A + P d + d^2 (convex corners - reflex corners) = 108e6 + 48000 * 120 + 4 * 120^2.
  EXPECT_NEAR(area(outline), 108e6 + 48000.0 * 120 + 4 * 120.0 * 120, 1.0);
  AcDbExtents ext;
  ASSERT_EQ(outline.getGeomExtents(ext), Acad::eOk);
  EXPECT_NEAR(ext.minPoint().x, -120, 1e-6);
  EXPECT_NEAR(ext.minPoint().y, -120, 1e-6);
  EXPECT_NEAR(ext.maxPoint().x, 12120, 1e-6);
  EXPECT_NEAR(ext.maxPoint().y, 12120, 1e-6);
  // Every vertex lies on the offset outline: no notch at any corner.
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint2d p;
    outline.getPointAt(i, p);
    const bool onEdge = std::fabs(p.x + 120) < 1e-6 || std::fabs(p.y + 120) < 1e-6 || std::fabs(p.x - 12120) < 1e-6 ||
                        std::fabs(p.y - 12120) < 1e-6 || (std::fabs(p.x - 6120) < 1e-6 && p.y >= 6119) ||
                        (std::fabs(p.y - 6120) < 1e-6 && p.x >= 6119);
    EXPECT_TRUE(onEdge) << p.x << "," << p.y;
  }
  // Asking changes no wall.
  AcDbObjectIdArray walls;
  db_->idsOfClass(CKwAcWall::desc(), true, walls);
  CKwAcWall* w = nullptr;
  ASSERT_EQ(acdbOpenObject(w, walls[0], AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(w->IsJoined(true));
  w->close();
}

TEST_F(Siblings, OuterWallOutlineFailsWithoutWallsAndKeepsSeparateBuildings) {
  AcDbObjectIdArray ids;
  EXPECT_EQ(WallExport::GetWQWBX(ids), 0);
  EXPECT_TRUE(ids.isEmpty());
  ringOfWalls({{0, 0, 0}, {5000, 0, 0}, {5000, 4000, 0}, {0, 4000, 0}}, 200);
  ringOfWalls({{20000, 0, 0}, {23000, 0, 0}, {23000, 3000, 0}, {20000, 3000, 0}}, 200);
  ASSERT_EQ(WallExport::GetWQWBX(ids), 1);
  ASSERT_EQ(ids.length(), 2);
  double total = area(polyAt(ids[0])) + area(polyAt(ids[1]));
  EXPECT_NEAR(total, 5200.0 * 4200 + 3200.0 * 3200, 1.0);
}

TEST_F(Siblings, OuterWallOutlineOfRoomsSharingWallsIsOneRing) {
  // Where three or more wall ends meet, straight caps from one joint point to
  // the other would leave a small polygon between them (touching the outside
  // at a tee); the caps run through the joint, so the outline is one ring.
  // Two rooms sharing a wall (tees of three ends on the outside),
  // and three rooms about a Y whose arms end at two corners of the ring and
  // at a tee.
  struct Case {
    const char* name;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> walls;
    double area;
  };
  const std::vector<Case> cases = {
      {"two rooms",
       {{{0, 0, 0}, {5000, 0, 0}},
        {{5000, 0, 0}, {10000, 0, 0}},
        {{10000, 0, 0}, {10000, 5000, 0}},
        {{10000, 5000, 0}, {5000, 5000, 0}},
        {{5000, 5000, 0}, {0, 5000, 0}},
        {{0, 5000, 0}, {0, 0, 0}},
        {{5000, 0, 0}, {5000, 5000, 0}}},
       10240.0 * 5240.0},
      {"three rooms about a Y",
       {{{-10000, -10000, 0}, {10000, -10000, 0}},
        {{10000, -10000, 0}, {10000, 10000, 0}},
        {{10000, 10000, 0}, {0, 10000, 0}},
        {{0, 10000, 0}, {-10000, 10000, 0}},
        {{-10000, 10000, 0}, {-10000, -10000, 0}},
        {{0, 0, 0}, {0, 10000, 0}},
        {{0, 0, 0}, {10000, -10000, 0}},
        {{0, 0, 0}, {-10000, -10000, 0}}},
       20240.0 * 20240.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectIdArray walls;
    for (const auto& [from, to] : c.walls) walls.append(append(new CKwAcWall(from, to, 240)));
    AcDbObjectIdArray ids;
    ASSERT_EQ(WallExport::GetWQWBX(ids), 1);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_NEAR(area(polyAt(ids[0])), c.area, 1.0);
    ids.append(walls);
    for (const AcDbObjectId& id : ids) {
      AcDbObject* o = nullptr;
      ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForWrite), Acad::eOk);
      o->erase();
      o->close();
    }
  }
}

TEST_F(Siblings, JoinedWallsMeetAtMitresAndGoStraightThroughTees) {
  // An L corner, and a wall that runs into the middle of the long one (a tee).
  AcDbObjectId a = append(new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0), 200));
  AcDbObjectId b = append(new CKwAcWall(AcGePoint3d(4000, 0, 0), AcGePoint3d(4000, 3000, 0), 200));
  AcDbObjectId c = append(new CKwAcWall(AcGePoint3d(2000, 0, 0), AcGePoint3d(2000, -3000, 0), 200));
  AcDbObjectId d = append(new CKwAcWall(AcGePoint3d(-3000, 0, 0), AcGePoint3d(0, 0, 0), 200));
  EXPECT_EQ(WallExport::JoinWalls(), 4);
  auto sides = [&](const AcDbObjectId& id, tarvel::entities::Segment& l, tarvel::entities::Segment& r) {
    CKwAcWall* w = nullptr;
    ASSERT_EQ(acdbOpenObject(w, id, AcDb::kForRead), Acad::eOk);
    l = w->GetLeftSegment();
    r = w->GetRightSegment();
    w->close();
  };
  tarvel::entities::Segment al, ar, bl, br, dl, dr;
  sides(a, al, ar);
  sides(b, bl, br);
  sides(d, dl, dr);
  // Corner at (4000, 0): a's left (y = 100) meets b's left (x = 3900) inside,
  // a's right (y = -100) meets b's right (x = 4100) outside.
  EXPECT_TRUE(al.end.isEqualTo(AcGePoint3d(3900, 100, 0))) << al.end.x << "," << al.end.y;
  EXPECT_TRUE(ar.end.isEqualTo(AcGePoint3d(4100, -100, 0)));
  EXPECT_TRUE(bl.begin.isEqualTo(AcGePoint3d(3900, 100, 0)));
  EXPECT_TRUE(br.begin.isEqualTo(AcGePoint3d(4100, -100, 0)));
  // a and d run on one line through (0, 0): square ends that meet.
  EXPECT_TRUE(al.begin.isEqualTo(AcGePoint3d(0, 100, 0)));
  EXPECT_TRUE(dl.end.isEqualTo(AcGePoint3d(0, 100, 0)));
  // The tee wall c ends on a's side line, not at a's centre line.
  AcDbPolyline bound;
  CKwAcWall* wc = nullptr;
  ASSERT_EQ(acdbOpenObject(wc, c, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(wc->IsJoined(true), false);  // (2000, 0) is no wall end of a
  wc->close();
}

TEST_F(Siblings, WallsNearlyInLineAtAJointKeepTheirSquareEnds) {
  // Sides that run almost on one line meet far out; a mitre there would be a
  // spike far longer than the walls. Each wall keeps its own length times its
  // thickness, and the outline of a ring with such a wall stays the ring.
  struct Case {
    const char* name;
    AcGePoint3d a0, a1;
    double ta;
    AcGePoint3d b0, b1;
    double tb;
  };
  const Case cases[] = {
      {"two walls on each other, one a hair askew", {21000, 9000, 0}, {21000, 12000, 0}, 100,
       {21000.001, 9000, 0}, {21000, 12000, 0}, 200},
      {"two walls from one joint a hair apart in direction", {0, 0, 0}, {3000, 0, 0}, 240,
       {0, 0, 0}, {3000, 0.01, 0}, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId a = append(new CKwAcWall(c.a0, c.a1, c.ta));
    const AcDbObjectId b = append(new CKwAcWall(c.b0, c.b1, c.tb));
    WallExport::JoinWalls();
    for (const auto& [id, length, width] : {std::tuple{a, c.a0.distanceTo(c.a1), c.ta},
                                            std::tuple{b, c.b0.distanceTo(c.b1), c.tb}}) {
      CKwAcWall* w = nullptr;
      ASSERT_EQ(acdbOpenObject(w, id, AcDb::kForRead), Acad::eOk);
      AcDbPolyline bound;
      ASSERT_EQ(w->GetBound(bound), 1);
      w->close();
      EXPECT_NEAR(area(bound), length * width, 1.0);
    }
    for (const AcDbObjectId& id : {a, b}) {
      AcDbObject* o = nullptr;
      ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForWrite), Acad::eOk);
      o->erase();
      o->close();
    }
  }
  // A ring 3000 x 3000 (100 thick) whose east corner takes a 200 wall that
  // runs a hair askew along the east wall: the outline is the ring with that
  // wall's outer half, 3100 x 3100 and 50 more along the east side (and at
  // most a 50 x 50 corner more at each end, where that wall meets the north
  // or south wall's outer side).
  ringOfWalls({{18000, 9000, 0}, {21000, 9000, 0}, {21000, 12000, 0}, {18000, 12000, 0}}, 100);
  append(new CKwAcWall(AcGePoint3d(21000.001, 9000, 0), AcGePoint3d(21000, 12000, 0), 200));
  WallExport::JoinWalls();
  AcDbObjectIdArray ids;
  ASSERT_EQ(WallExport::GetWQWBX(ids), 1);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_NEAR(area(polyAt(ids[0])), 3100.0 * 3100 + 50.0 * 3000 + 2500.0, 2510.0);
}

TEST_F(Siblings, WallsFarFromTheOriginJoinAsNearOnesDo) {
  // The L corner at (4000, 0), moved to where cell numbers of the join grid
  // no longer fit a signed product (beyond 1.25e11 mm) and far beyond.
  for (double shift : {0.0, 2e11, 1e13, -1e13}) {
    SCOPED_TRACE(shift);
    AcDbObjectId a = append(new CKwAcWall(AcGePoint3d(shift, shift, 0), AcGePoint3d(shift + 4000, shift, 0), 200));
    AcDbObjectId b =
        append(new CKwAcWall(AcGePoint3d(shift + 4000, shift, 0), AcGePoint3d(shift + 4000, shift + 3000, 0), 200));
    WallExport::JoinWalls();
    CKwAcWall* w = nullptr;
    ASSERT_EQ(acdbOpenObject(w, a, AcDb::kForRead), Acad::eOk);
    const AcGePoint3d inner = w->GetLeftSegment().end, outer = w->GetRightSegment().end;
    EXPECT_TRUE(w->IsJoined(false));
    w->close();
    EXPECT_NEAR(inner.x - shift, 3900, 0.01);
    EXPECT_NEAR(inner.y - shift, 100, 0.01);
    EXPECT_NEAR(outer.x - shift, 4100, 0.01);
    EXPECT_NEAR(outer.y - shift, -100, 0.01);
    for (const AcDbObjectId& id : {a, b}) {
      AcDbObject* o = nullptr;
      ASSERT_EQ(acdbOpenObject(o, id, AcDb::kForWrite), Acad::eOk);
      o->erase();
      o->close();
    }
  }
}

TEST_F(Siblings, ArcWallsJoinOnTheirCircles) {
  // A wall along a quarter circle of radius 5000 meeting a straight one.
  append(new CKwAcWall(AcGePoint3d(5000, 0, 0), AcGePoint3d(0, 5000, 0), 200, std::tan(M_PI / 8)));
  append(new CKwAcWall(AcGePoint3d(0, 5000, 0), AcGePoint3d(-4000, 5000, 0), 200));
  WallExport::JoinWalls();
  AcDbObjectIdArray ids;
  ASSERT_EQ(WallExport::GetWQWBX(ids), 1);
  ASSERT_EQ(ids.length(), 1);
  AcDbPolyline outline = polyAt(ids[0]);
  // Quarter annulus 4900..5100 plus a 4000 x 200 strip (tangent joint: no wedge).
  EXPECT_NEAR(area(outline), M_PI / 4 * (5100.0 * 5100 - 4900.0 * 4900) + 4000.0 * 200, 2.0);
  EXPECT_TRUE(outline.hasBulges());
}

// --- Axis grid ----------------------------------------------------------------

TEST_F(Siblings, AxisLinesAreHandedBackAsCopies) {
  AcDbObjectIdArray grid;
  ASSERT_EQ(CAxisExport::CreateAxisGrid(AcGePoint3d(0, 0, 0), {6000, 6000}, {4000}, 1000, grid), 1);
  ASSERT_EQ(grid.length(), 5);  // three lines along Y, two along X
  AcDbLine* first = nullptr;
  ASSERT_EQ(acdbOpenObject(first, grid[0], AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(first->layer(), tarvel::entities::kAxisLayer);
  EXPECT_TRUE(first->startPoint().isEqualTo(AcGePoint3d(0, -1000, 0)));
  EXPECT_TRUE(first->endPoint().isEqualTo(AcGePoint3d(0, 5000, 0)));
  first->close();

  AcDbObjectIdArray copies;
  ASSERT_EQ(CAxisExport::GetLine_Axis(copies, L"\n 选择轴网线:", 1), RTNORM);
  ASSERT_EQ(copies.length(), 5);
  for (int i = 0; i < copies.length(); ++i) EXPECT_FALSE(grid.contains(copies[i]));
  // The caller erases the copies; the grid stays as it was.
  for (int i = 0; i < copies.length(); ++i) {
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, copies[i], AcDb::kForWrite), Acad::eOk);
    o->erase();
    o->close();
  }
  for (int i = 0; i < grid.length(); ++i) EXPECT_FALSE(grid[i].isErased());

  // Picks: a point near the middle line, a point that takes nothing, the same
  // line again, then Enter.
  tarvel::inputQueue().pushPoint(6030, 2000);
  tarvel::inputQueue().pushPoint(3000, 2000);
  tarvel::inputQueue().pushPoint(5990, 100);
  tarvel::inputQueue().pushEnter();
  AcDbObjectIdArray picked;
  ASSERT_EQ(CAxisExport::GetLine_Axis(picked, L"\n 选择轴网线:", 0), RTNORM);
  ASSERT_EQ(picked.length(), 1);
  AcDbLine* copy = nullptr;
  ASSERT_EQ(acdbOpenObject(copy, picked[0], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(copy->startPoint().isEqualTo(AcGePoint3d(6000, -1000, 0)));
  EXPECT_STRNE(copy->layer(), tarvel::entities::kAxisLayer);  // a copy is no axis line
  copy->close();
  EXPECT_TRUE(tarvel::transcript().contains(L"没有选中轴线"));

  // Cancel: nothing handed back and no copy left behind.
  const int linesBefore = countOf(AcDbLine::desc());
  tarvel::inputQueue().pushPoint(0, 0);
  tarvel::inputQueue().pushCancel();
  AcDbObjectIdArray none;
  EXPECT_EQ(CAxisExport::GetLine_Axis(none, L"\n 选择轴网线:", 0), RTCAN);
  EXPECT_TRUE(none.isEmpty());
  EXPECT_EQ(countOf(AcDbLine::desc()), linesBefore);
  tarvel::inputQueue().pushEnter();
  EXPECT_EQ(CAxisExport::GetLine_Axis(none, L"", 0), RTNONE);

  AcDbObjectIdArray bad;
  EXPECT_EQ(CAxisExport::CreateAxisGrid(AcGePoint3d(0, 0, 0), {6000, -1}, {4000}, 1000, bad), 0);
  EXPECT_TRUE(bad.isEmpty());
}

// --- Column module ------------------------------------------------------------------

TEST_F(Siblings, OldProjectingComponentElevation) {
  auto* oc = new CKwAcOuterCom;
  oc->SetJmOrigin(poly({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, true));
  AcDbObjectId id = append(oc);
  double v = 7;
  int found = 5;
  EXPECT_EQ(KwPole::GetDibgForPoleOld(id, v, found), 1);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(v, 7);
  ASSERT_EQ(KwPole::SetDibgForPoleOld(id, 2900.5), 1);
  EXPECT_EQ(KwPole::GetDibgForPoleOld(id, v, found), 1);
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(v, 2900.5);
  EXPECT_EQ(KwPole::GetDibgForPoleOld(AcDbObjectId(), v, found), 0);
  EXPECT_EQ(found, 0);
}

// --- Raft pits --------------------------------------------------------------------

TEST(RaftPits, ListRefusesRepeatsAndNulls) {
  CKwAcMtjc raft;
  AcDbDatabase db(true);
  AcDbObjectId a, b;
  {
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* p1 = new CKwAcPitOfWell;
    auto* p2 = new CKwAcPitOfWell;
    ms->appendAcDbEntity(a, p1);
    ms->appendAcDbEntity(b, p2);
    p1->close();
    p2->close();
    ms->close();
  }
  EXPECT_EQ(raft.AddJK(a), 1);
  EXPECT_EQ(raft.AddJK(a), 0);
  EXPECT_EQ(raft.AddJK(AcDbObjectId()), 0);
  AcDbObjectIdArray both;
  both.append(a);
  both.append(b);
  EXPECT_EQ(raft.AddJK(both), 1);
  AcDbObjectIdArray list;
  raft.GetJK(list);
  ASSERT_EQ(list.length(), 2);
  EXPECT_EQ(list[0], a);
  EXPECT_EQ(raft.RemoveJK(a), 1);
  EXPECT_EQ(raft.RemoveJK(a), 0);
  raft.RemoveAllJK();
  raft.GetJK(list);
  EXPECT_TRUE(list.isEmpty());
}

// --- Host commands --------------------------------------------------------------------

TEST_F(Siblings, ScriptBuildsAFloorAndListsIt) {
  RegisterModelHostCommands();
  const std::wstring script =
      L"MODEL_WALL\n240\n\n\n0,0\n12000,0\n12000,6000\n6000,6000\n6000,12000\n0,12000\nClose\n"
      L"MODEL_AXIS\n0,0\n6000,6000\n6000,6000\n\n"
      L"MODEL_RAFT\n-1500\n-500,-500\n12500,-500\n12500,12500\n-500,12500\n\n"
      L"MODEL_SLAB\n3000\n0,0\n12000,0\n12000,6000\n0,6000\n\n100,0\n"
      L"MODEL_BEAM\n250\n0,0\n6000,0\n12000,0\n\n"
      L"MODEL_COLUMN\n400\n400\n0,0\n12000,0\n\n"
      L"MODEL_LIST\n";
  tarvel::inputQueue().pushScript(script, L"floor.scr");
  while (!tarvel::inputQueue().empty()) {
    auto e = tarvel::inputQueue().pop();
    ASSERT_TRUE(e.has_value());
    if (e->kind != tarvel::InputEvent::Text) continue;
    tarvel::runCommand(e->text.c_str());
  }
  EXPECT_EQ(countOf(CKwAcWall::desc()), 6);
  EXPECT_EQ(countOf(CKwAcMtjc::desc()), 1);
  EXPECT_EQ(countOf(CKwAcBan::desc()), 1);
  EXPECT_EQ(countOf(CKwAcLiangZZ::desc()), 1);
  EXPECT_EQ(countOf(CKwAcPole::desc()), 2);
  EXPECT_EQ(countOf(AcDbLine::desc()), 6);  // the axis grid
  const tarvel::Transcript& t = tarvel::transcript();
  EXPECT_TRUE(t.contains(L"6 walls added."));
  EXPECT_TRUE(t.contains(L"6 axis lines added."));
  EXPECT_TRUE(t.contains(L"Beam added with 2 spans."));
  EXPECT_TRUE(t.contains(L"CKwAcMtjc: 1"));
  EXPECT_TRUE(t.contains(L"CKwAcWall: 6"));
  EXPECT_TRUE(t.contains(L"top -1500"));
  EXPECT_TRUE(t.contains(L"top 3000 sloped"));
  // The walls were joined: the outer-wall outline of the floor has no notch.
  AcDbObjectIdArray ids;
  ASSERT_EQ(WallExport::GetWQWBX(ids), 1);
  EXPECT_NEAR(area(polyAt(ids[0])), 108e6 + 48000.0 * 120 + 4 * 120.0 * 120, 1.0);
  // The slab rises 100 per metre along X.
  AcDbObjectIdArray slabs;
  db_->idsOfClass(CKwAcBan::desc(), true, slabs);
  CKwAcBan* slab = nullptr;
  ASSERT_EQ(acdbOpenObject(slab, slabs[0], AcDb::kForRead), Acad::eOk);
  auto* rec = DYNAMIC_DOWNCAST(OdBGArea, slab->GetBGData());
  ASSERT_NE(rec, nullptr);
  EXPECT_NEAR(rec->GetDingBGAt(12000, 0), 4200, 1e-6);
  slab->close();
  UnregisterModelHostCommands();
}

// A sloped slab lists the top it has on itself (at its first point), not the
// height its plane would reach over the drawing origin.
TEST_F(Siblings, ASlopedSlabFarFromTheOriginListsTheTopAtItsFirstPoint) {
  RegisterModelHostCommands();
  struct Row {
    const wchar_t* script;
    const wchar_t* listed;
  };
  const Row rows[] = {
      // Rising 100 per metre along X from 3000 at (10000, 0): 2000 over the origin.
      {L"3000\n10000,0\n16000,0\n16000,5000\n10000,5000\n\n100,0\n", L"area 30 m2 component 24 top 3000 sloped"},
      // Falling 50 per metre along Y from 1000 at (0, 20000): 2000 over the origin.
      {L"1000\n0,20000\n4000,20000\n4000,24000\n0,24000\n\n0,-50\n", L"area 16 m2 component 24 top 1000 sloped"},
  };
  for (const Row& row : rows) {
    tarvel::transcript().clear();
    tarvel::inputQueue().pushScript(row.script, L"slab.scr");
    tarvel::runCommand(L"MODEL_SLAB");
    tarvel::runCommand(L"MODEL_LIST");
    const tarvel::Transcript& t = tarvel::transcript();
    EXPECT_TRUE(t.contains(row.listed)) << tarvel::toUtf8(t.text());
    EXPECT_FALSE(t.contains(L"top 2000")) << tarvel::toUtf8(t.text());
  }
  UnregisterModelHostCommands();
}

// Slabs carry their floor's slab component (type 401), as the slab module's
// slabs do: made as "B1" for the first slab of a floor, shared by the next.
TEST_F(Siblings, SlabsCarryTheSlabComponentOfTheirFloor) {
  RegisterModelHostCommands();
  const wchar_t* const slab = L"3000\n0,0\n1000,0\n1000,1000\n\n\n";
  auto slabComponents = [](int floor) {
    CUIntArray ids;
    CStringArray names;
    EXPECT_TRUE(CAccessProject_ComponentsTable().GetComsListData(floor, 401, ids, names));
    std::vector<std::pair<int, std::wstring>> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) out.emplace_back(static_cast<int>(ids[i]), names[i].str());
    return out;
  };
  auto componentsOfSlabs = [&] {
    AcDbObjectIdArray ids;
    db_->idsOfClass(CKwAcBan::desc(), true, ids);
    std::vector<int> out;
    for (const AcDbObjectId& id : ids) {
      CKwAcBan* b = nullptr;
      EXPECT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
      if (!b) continue;
      EXPECT_EQ(b->GetComtype(), 401);
      out.push_back(b->GetComId());
      b->close();
    }
    return out;
  };
  const int first = CVxComponentManager::Instance()->GetCurFloorID();
  EXPECT_TRUE(slabComponents(first).empty()) << "a new project holds no slab component";
  for (int i = 0; i < 2; ++i) {
    tarvel::inputQueue().pushScript(slab, L"slab.scr");
    tarvel::runCommand(L"MODEL_SLAB");
  }
  const auto onFirst = slabComponents(first);
  ASSERT_EQ(onFirst.size(), 1u);
  EXPECT_EQ(onFirst[0].second, L"B1");
  EXPECT_EQ(componentsOfSlabs(), (std::vector<int>{onFirst[0].first, onFirst[0].first}));
  // Another floor gets a slab component of its own.
  int second = 0;
  ASSERT_TRUE(CAccessProject_FloorTable().InsertFloor(L"2层", 1, second));
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurFloorID(second));
  tarvel::inputQueue().pushScript(slab, L"slab.scr");
  tarvel::runCommand(L"MODEL_SLAB");
  const auto onSecond = slabComponents(second);
  ASSERT_EQ(onSecond.size(), 1u);
  EXPECT_NE(onSecond[0].first, onFirst[0].first);
  EXPECT_EQ(componentsOfSlabs().back(), onSecond[0].first);
  UnregisterModelHostCommands();
}

// MODEL_GROUP makes an anonymous drawing group of what is selected; the
// listing names each group with its members.
TEST_F(Siblings, GroupsOfSelectedEntitiesAreListedWithTheirMembers) {
  RegisterModelHostCommands();
  tarvel::inputQueue().pushScript(L"240\n\n\n0,0\n6000,0\n12000,0\n\n", L"walls.scr");
  tarvel::runCommand(L"MODEL_WALL");
  AcDbObjectIdArray walls;
  db_->idsOfClass(CKwAcWall::desc(), true, walls);
  ASSERT_EQ(walls.length(), 2);
  tarvel::inputQueue().pushScript(L"ALL\n\n", L"group.scr");
  tarvel::runCommand(L"MODEL_GROUP");
  tarvel::inputQueue().pushScript(L"9000,120\n\n", L"group.scr");  // on its face
  tarvel::runCommand(L"MODEL_GROUP");
  tarvel::inputQueue().pushScript(L"*Cancel*\n", L"group.scr");
  tarvel::runCommand(L"MODEL_GROUP");
  AcDbObjectIdArray groups;
  std::vector<std::wstring> names;
  tarvel::db::allGroups(db_, groups, names);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"*A1", L"*A2"})) << "a cancelled selection makes no group";
  tarvel::runCommand(L"MODEL_LIST");
  const tarvel::Transcript& t = tarvel::transcript();
  EXPECT_TRUE(t.contains(L"Group *A1 of 2 entities made."));
  EXPECT_TRUE(t.contains(L"group *A1 of 2: " + walls[0].handle().text() + L" " + walls[1].handle().text()))
      << tarvel::toUtf8(t.text());
  EXPECT_TRUE(t.contains(L"group *A2 of 1: " + walls[1].handle().text())) << tarvel::toUtf8(t.text());
  UnregisterModelHostCommands();
}

TEST_F(Siblings, CancelledCommandChangesNothing) {
  RegisterModelHostCommands();
  tarvel::inputQueue().pushScript(L"240\n\n\n0,0\n5000,0\n*Cancel*\n", L"cancel.scr");
  tarvel::runCommand(L"MODEL_WALL");
  EXPECT_EQ(countOf(CKwAcWall::desc()), 0);
  tarvel::inputQueue().pushScript(L"-1\n0,0\n100,0\n", L"bad.scr");
  tarvel::runCommand(L"MODEL_BEAM");  // a negative width is asked again, then the queue runs out
  EXPECT_EQ(countOf(CKwAcLiangZZ::desc()), 0);
  tarvel::inputQueue().pushScript(L"0,0\n6000,-1\n4000\n\n", L"axis.scr");
  tarvel::runCommand(L"MODEL_AXIS");
  EXPECT_EQ(countOf(AcDbLine::desc()), 0);
  EXPECT_TRUE(tarvel::transcript().contains(L"nothing was made"));
  UnregisterModelHostCommands();
}

TEST_F(Siblings, WallBordersAndCentreAtAHeight) {
  AcDbObjectId id = append(new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 50));
  CKwAcWall* w = nullptr;
  ASSERT_EQ(acdbOpenObject(w, id, AcDb::kForRead), Acad::eOk);
  const CGeBorder left = w->GetLeftBorder(), right = w->GetRightBorder(), cent = w->GetLCent();
  EXPECT_EQ(left.GetAttachObj(), id);
  // A point 5 from the left face and 45 from the right one is nearest the left face.
  const AcGePoint3d pick(500, 20, 0);
  EXPECT_NEAR(left.GetDistTo(pick), 5, 1e-9);
  EXPECT_NEAR(right.GetDistTo(pick), 45, 1e-9);
  EXPECT_NEAR(cent.GetDistTo(pick), 20, 1e-9);
  CGeBorder at;
  ASSERT_EQ(w->GetLCentAtBG(3000, 3000, at), 1);
  EXPECT_NEAR(at.GetPointBegin().z, 3000, 1e-12);
  EXPECT_TRUE(at.GetPointEnd().isEqualTo(AcGePoint3d(1000, 0, 3000)));
  CGeBorder untouched(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
  EXPECT_EQ(w->GetLCentAtBG(3500, 3500, untouched), 0);  // the wall ends at 3000
  EXPECT_TRUE(untouched.GetPointBegin().isEqualTo(AcGePoint3d(1, 1, 0)));
  EXPECT_EQ(w->GetLCentAtBG(-100, 100, untouched), 0);
  w->close();
}

TEST(BeamSpans, OneSpanPerSegmentWithBorderWidthAndMark) {
  CKwAcLiangZZ beam;
  ASSERT_EQ(beam.SetPolyCent(poly({{0, 0, 0}, {6000, 0, 0}, {9000, 0, 0.2}, {12000, 1000, 0}})), 1);
  ASSERT_EQ(beam.setWidth(300), 1);
  ASSERT_EQ(beam.GetKuaCount(), 3);
  EXPECT_EQ(beam.GetKua(3), nullptr);
  EXPECT_EQ(beam.GetKua(-1), nullptr);
  const CGeBorder b1 = beam.GetKua(1)->GetBorder();
  EXPECT_TRUE(b1.GetPointBegin().isEqualTo(AcGePoint3d(6000, 0, 0)));
  EXPECT_TRUE(b1.GetPointEnd().isEqualTo(AcGePoint3d(9000, 0, 0)));
  EXPECT_TRUE(beam.GetKua(2)->GetBorder().IsArc());
  EXPECT_DOUBLE_EQ(beam.GetKua(0)->GetWidth(), 300);
  ASSERT_EQ(beam.SetKuaWidth(2, 200), 1);
  EXPECT_DOUBLE_EQ(beam.GetKua(2)->GetWidth(), 200);
  beam.GetKua(1)->SetSelected(1);
  beam.Invalidate();  // a redraw keeps the marks
  EXPECT_EQ(beam.GetKua(1)->IsSelected(), 1);
  beam.ClearKuaSelected();
  EXPECT_EQ(beam.GetKua(1)->IsSelected(), 0);
  // Widths of its own survive a copy.
  std::unique_ptr<AcRxObject> copy(beam.clone());
  EXPECT_DOUBLE_EQ(CKwAcLiangZZ::cast(copy.get())->GetKua(2)->GetWidth(), 200);
}
