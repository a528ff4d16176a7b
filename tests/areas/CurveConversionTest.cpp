// Picked curves as polylines, joined chains, the picked wall border and the
// floor values of the building area.
#include <cmath>
#include <memory>

#include "areas/AreasTestSupport.h"

#include "arx/db/AcDbLine.h"
#include "geometry/GeBorder.h"
#include "mfc/io/HostIO.h"

namespace {

using areastest::rect;
using enttest::poly;
using enttest::samePoly;
using enttest::V;

class CurveConversion : public areastest::AreasTest {
 protected:
  struct Converted {
    AcDbObjectId poly;
    int temporary = -1;
  };
  Converted convert(const AcDbObjectId& id) {
    Converted c;
    pub().ConvertEntToPolyline(id, c.poly, c.temporary);
    return c;
  }
  AcDbObjectId line(double x0, double y0, double x1, double y1) {
    return append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
  }
};

TEST_F(CurveConversion, EachCurveKindBecomesAPolyline) {
  const double b90 = std::tan(M_PI / 8);  // a quarter circle
  struct Case {
    const char* name;
    std::function<AcDbEntity*()> make;
    std::vector<V> verts;
    bool closed;
  };
  const Case cases[] = {
      {"line", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 50, 0)); },
       {{0, 0, 0}, {100, 50, 0}}, false},
      {"arc", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 100, 0, M_PI / 2); }, {{100, 0, b90}, {0, 100, 0}}, false},
      {"wall", [] { return new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 240); },
       {{0, 0, 0}, {3000, 0, 0}}, false},
      {"apron",
       [this] {
         auto* ss = new CKwAcSS();
         EXPECT_TRUE(ss->SetComId(comOfType(804)));
         EXPECT_TRUE(ss->SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0.5}, {1000, 800, 0}})));
         return ss;
       },
       {{0, 0, 0}, {1000, 0, 0.5}, {1000, 800, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = append(c.make());
    Converted got = convert(id);
    ASSERT_FALSE(got.poly.isNull());
    EXPECT_NE(got.poly, id);
    EXPECT_EQ(got.temporary, 1);
    EXPECT_TRUE(samePoly(polyAt(got.poly), c.verts, c.closed, 1e-9));
    EXPECT_FALSE(id.isErased());
  }
}

TEST_F(CurveConversion, APolylineIsItsOwnAndOthersGiveNone) {
  AcDbObjectId own = append(new AcDbPolyline(rect(0, 0, 100, 100)));
  Converted c = convert(own);
  EXPECT_EQ(c.poly, own);
  EXPECT_EQ(c.temporary, 0);

  for (AcDbObjectId other : {buildArea(rect(0, 0, 100, 100)), append(new CKwAcPole(AcGePoint3d(0, 0, 0), 400, 400)),
                             AcDbObjectId()}) {
    Converted none = convert(other);
    EXPECT_TRUE(none.poly.isNull());
    EXPECT_EQ(none.temporary, 0);
  }
  EXPECT_EQ(countOf(AcDbPolyline::desc()), 1);
}

TEST_F(CurveConversion, ACircleIsLeftAsDrawnAndItsCopyDoesNotStay) {
  AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(500, 0, 0), AcGeVector3d::kZAxis, 100));
  Converted c = convert(circle);
  ASSERT_FALSE(c.poly.isNull());
  EXPECT_EQ(c.temporary, 1);
  AcDbPolyline pl = polyAt(c.poly);
  EXPECT_TRUE(pl.isClosed());
  EXPECT_NEAR(enttest::area(pl), M_PI * 100 * 100, 1e-6);
  AcDbObjectIdArray circles = idsOf(AcDbCircle::desc());
  ASSERT_EQ(circles.length(), 1);
  EXPECT_EQ(circles[0], circle);
  AcDbCircle* drawn = nullptr;
  ASSERT_EQ(acdbOpenObject(drawn, circle, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(drawn->radius(), 100.0);
  drawn->close();
}

TEST_F(CurveConversion, AnEllipseBecomesTenArcsAndThePiecesGo) {
  AcDbObjectId ellipse =
      append(new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2000, 0, 0), 0.5));
  Converted c = convert(ellipse);
  ASSERT_FALSE(c.poly.isNull());
  EXPECT_EQ(c.temporary, 1);
  AcDbPolyline pl = polyAt(c.poly);
  EXPECT_TRUE(pl.isClosed());
  EXPECT_EQ(pl.numVerts(), 10u);
  EXPECT_NEAR(enttest::area(pl), M_PI * 2000 * 1000, 0.01 * M_PI * 2000 * 1000);
  EXPECT_EQ(countOf(AcDbArc::desc()), 0);
  EXPECT_FALSE(ellipse.isErased());
}

TEST_F(CurveConversion, ConvertToPolylinesKeepsPlacesAndListsTemporaries) {
  AcDbObjectIdArray ids;
  AcDbObjectId own = append(new AcDbPolyline(rect(0, 0, 100, 100)));
  ids.append(line(0, 0, 10, 0));
  ids.append(own);
  ids.append(buildArea(rect(0, 0, 100, 100)));
  AcDbObjectIdArray polylines, temporaries;
  polylines.append(own);  // both lists are replaced
  temporaries.append(own);
  pub().ConvertToPolylines(ids, polylines, temporaries);
  ASSERT_EQ(polylines.length(), 3);
  EXPECT_EQ(polylines[1], own);
  EXPECT_TRUE(polylines[2].isNull());
  ASSERT_EQ(temporaries.length(), 1);
  EXPECT_EQ(temporaries[0], polylines[0]);
}

// --- Joining ---------------------------------------------------------------------

class CurveJoin : public CurveConversion {
 protected:
  void join(const AcDbObjectIdArray& ids) { pub().ConvertToPolylinesAndJoin(ids, polylines_, temporaries_); }
  AcDbObjectIdArray polylines_, temporaries_;
};

TEST_F(CurveJoin, ThreeLinesInARowBecomeOneChain) {
  AcDbObjectIdArray ids;
  ids.append(line(0, 0, 100, 0));
  ids.append(line(100, 0, 100, 100));
  ids.append(line(100, 100, 0, 100));
  join(ids);
  ASSERT_EQ(polylines_.length(), 1);
  EXPECT_TRUE(samePoly(polyAt(polylines_[0]), {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, false));
  // Three converted lines, the chain of the first join and the final one.
  ASSERT_EQ(temporaries_.length(), 5);
  EXPECT_EQ(temporaries_[4], polylines_[0]);
  EXPECT_EQ(polyAt(temporaries_[3]).numVerts(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(polyAt(temporaries_[i]).numVerts(), 2u);
}

TEST_F(CurveJoin, EveryWayTwoCurvesMeetKeepsTheArcs) {
  // Two half circles below the X axis: (0,0)-(100,0) and (100,0)-(200,0).
  // Each is given one way or the other; the chain always dips under both.
  struct Half {
    double from, to, bulge;
  };
  const Half forwardA{0, 100, 1}, backwardA{100, 0, -1};
  const Half forwardB{100, 200, 1}, backwardB{200, 100, -1};
  struct Case {
    const char* name;
    Half a, b;
  };
  const Case cases[] = {
      {"end meets start", forwardA, forwardB},
      {"end meets end", forwardA, backwardB},
      {"start meets start", backwardA, forwardB},
      {"start meets end", backwardA, backwardB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectIdArray ids;
    for (const Half& h : {c.a, c.b}) ids.append(append(new AcDbPolyline(poly({{h.from, 0, h.bulge}, {h.to, 0, 0}}))));
    join(ids);
    ASSERT_EQ(polylines_.length(), 1);
    AcDbPolyline chain = polyAt(polylines_[0]);
    ASSERT_EQ(chain.numVerts(), 3u);
    EXPECT_FALSE(chain.isClosed());
    AcGePoint3d mid0, mid1;
    chain.getPointAtParam(0.5, mid0);
    chain.getPointAtParam(1.5, mid1);
    // Whatever the direction of the chain, its two arcs dip to y = -50.
    EXPECT_NEAR(mid0.y, -50, 1e-9);
    EXPECT_NEAR(mid1.y, -50, 1e-9);
    EXPECT_NEAR(std::fabs(mid0.x - mid1.x), 100, 1e-9);
    // The user's polylines are no temporaries; only the chain is.
    ASSERT_EQ(temporaries_.length(), 1);
    EXPECT_EQ(temporaries_[0], polylines_[0]);
  }
}

TEST_F(CurveJoin, ArcsJoinedKeepTheirSide) {
  // An arc drawn counter-clockwise (dipping below) and a polyline arc drawn
  // the other way round that dips below as well.
  AcDbObjectIdArray ids;
  ids.append(append(new AcDbArc(AcGePoint3d(50, 0, 0), 50, M_PI, 2 * M_PI)));
  ids.append(append(new AcDbPolyline(poly({{200, 0, -1}, {100, 0, 0}}))));
  join(ids);
  ASSERT_EQ(polylines_.length(), 1);
  EXPECT_TRUE(samePoly(polyAt(polylines_[0]), {{0, 0, 1}, {100, 0, 1}, {200, 0, 0}}, false, 1e-9));
}

TEST_F(CurveJoin, PiecesThatJoinNothing) {
  AcDbObjectIdArray ids;
  AcDbObjectId lone = line(5000, 5000, 6000, 5000);
  AcDbObjectId closed = append(new AcDbPolyline(rect(0, 0, 100, 100)));
  AcDbObjectId open3 = append(new AcDbPolyline(poly({{10000, 0, 0}, {11000, 0, 0}, {11000, 1000, 0}})));
  AcDbObjectId touching = line(100, 100, 300, 300);  // meets the closed one, which is never joined
  ids.append(lone);
  ids.append(closed);
  ids.append(open3);
  ids.append(touching);
  join(ids);
  ASSERT_EQ(polylines_.length(), 2);
  EXPECT_EQ(polylines_[0], closed);
  EXPECT_EQ(polylines_[1], open3);
  // The dropped lines' polylines stay temporaries for the caller to erase.
  EXPECT_EQ(temporaries_.length(), 2);
  for (int i = 0; i < temporaries_.length(); ++i) EXPECT_FALSE(temporaries_[i].isErased());
}

// --- Wall borders ---------------------------------------------------------------------

class WallBorder : public areastest::AreasTest {
 protected:
  // A wall 50 thick along the X axis: left face y = 25, right face y = -25.
  AcDbObjectId wall() { return append(new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 50)); }
};

TEST_F(WallBorder, TheBorderNearestToThePickIsGivenWithTheWall) {
  // A pick hits the wall within the pick aperture of its outline; the centre
  // line is nearest to picks close to an end cap.
  struct Case {
    double x, y;
    double borderY;  // of the border given
  };
  const Case cases[] = {{1000, 20, 25}, {1000, -20, -25}, {5, 2, 0}, {2995, -2, 0}};
  AcDbObjectId id = wall();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    tarvel::inputQueue().pushPoint(c.x, c.y);
    CGeBorder border;
    ASSERT_EQ(pub().PickWallBorder(border), 1);
    EXPECT_NEAR(border.GetPointBegin().y, c.borderY, 1e-9);
    EXPECT_NEAR(border.GetPointEnd().y, c.borderY, 1e-9);
    EXPECT_EQ(border.GetAttachObj(), id);
  }
  EXPECT_TRUE(tarvel::transcript().contains(L"请选择对象"));
}

TEST_F(WallBorder, PickingSomethingElseOrCancellingGivesNothing) {
  wall();
  append(new AcDbLine(AcGePoint3d(0, 5000, 0), AcGePoint3d(3000, 5000, 0)));
  AcDbObjectId wallId;
  AcGePoint3d pt(7, 7, 7);
  tarvel::inputQueue().pushPoint(1000, 5000);
  EXPECT_EQ(pub().PickWall(wallId, pt), RTERROR);
  EXPECT_TRUE(wallId.isNull());
  EXPECT_EQ(pt, AcGePoint3d(7, 7, 7));
  tarvel::inputQueue().pushCancel();
  EXPECT_EQ(pub().PickWall(wallId, pt), RTCAN);

  CGeBorder border(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
  tarvel::inputQueue().pushPoint(1000, 5000);
  EXPECT_EQ(pub().PickWallBorder(border), 0);
  EXPECT_EQ(pub().PickWallBorder(border), 0);  // the queue is empty: cancelled
  EXPECT_EQ(border.GetPointBegin(), AcGePoint3d(1, 1, 0));
}

TEST_F(WallBorder, NearestBorderWithinTheLimit) {
  const CGeBorder nullBorder;
  const CGeBorder far(AcGePoint3d(0, 10000, 0), AcGePoint3d(100, 10000, 0));
  const CGeBorder justIn(AcGePoint3d(0, 9999, 0), AcGePoint3d(100, 9999, 0));
  const CGeBorder near1(AcGePoint3d(0, 10, 0), AcGePoint3d(100, 10, 0));
  const CGeBorder near2(AcGePoint3d(0, -10, 0), AcGePoint3d(100, -10, 0));
  struct Case {
    const char* name;
    std::vector<CGeBorder> borders;
    int expect;
  };
  const Case cases[] = {
      {"none", {}, -1},
      {"only null ones", {nullBorder, nullBorder}, -1},
      {"10000 away is too far", {far}, -1},
      {"just within", {far, justIn}, 1},
      {"the earlier of two as near", {nullBorder, near1, near2}, 1},
      {"the nearest", {justIn, near2}, 1},
  };
  for (const Case& c : cases) {
    CArray<CGeBorder> list;
    for (const CGeBorder& b : c.borders) list.Add(b);
    EXPECT_EQ(pub().FindNearestBorder(list, AcGePoint3d(50, 0, 0)), c.expect) << c.name;
  }
}

// --- Floor values ------------------------------------------------------------------------

class FloorValues : public areastest::AreasTest {
 protected:
  struct Row {
    bool found = false;
    std::wstring main, projecting, formula;
  };
  static Row rowOf(int floorId) {
    Row r;
    std::unique_ptr<NDataModelDataSet> ds(CAccessProject_FloorTable().GetDataSet());
    if (!ds) return r;
    for (int row = 1; row <= ds->GetRowCount(); ++row) {
      if (ds->GetAsInteger(row, L"id") != floorId) continue;
      r.found = true;
      r.main = static_cast<const wchar_t*>(ds->GetAsString(row, L"ztjzmj"));
      r.projecting = static_cast<const wchar_t*>(ds->GetAsString(row, L"ytjzmj"));
      r.formula = static_cast<const wchar_t*>(ds->GetAsString(row, L"jss"));
    }
    return r;
  }
};

TEST_F(FloorValues, TheCurrentFloorsRowIsWrittenAndReadBack) {
  int second = -1;
  ASSERT_TRUE(CAccessProject_FloorTable().InsertFloor(L"2层", 1, second));
  const int first = manager().GetCurFloorID();
  EXPECT_EQ(pub().SaveBuildAreaValues(L"84.3776", L"2.25", L"84.3776+2.25/2"), 1);
  Row r = rowOf(first);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.main, L"84.3776");
  EXPECT_EQ(r.projecting, L"2.25");
  EXPECT_EQ(r.formula, L"84.3776+2.25/2");
  Row other = rowOf(second);
  ASSERT_TRUE(other.found);
  EXPECT_EQ(other.main, L"");

  ASSERT_TRUE(manager().SetCurFloorID(second));
  EXPECT_EQ(pub().SaveBuildAreaValues(L"10", L"0", L"10"), 1);
  EXPECT_EQ(rowOf(second).main, L"10");
  EXPECT_EQ(rowOf(first).main, L"84.3776");
}

TEST_F(FloorValues, FiguresThatAreNotFiniteWriteNothing) {
  const int floor = manager().GetCurFloorID();
  ASSERT_EQ(pub().SaveBuildAreaValues(L"12.00", L"1.50", L"12.00(建筑面积)"), 1);
  struct Case {
    const wchar_t *main, *projecting, *formula;
  };
  const Case cases[] = {
      {L"inf", L"0", L"inf(建筑面积)"},
      {L"12.00", L"-nan", L"12.00(建筑面积)"},
      {L"12.00", L"0", L"inf(建筑面积) - -nan(扣减天井面积)"},
      {L"1e999", L"0", L"1e999(建筑面积)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tarvel::toUtf8(c.formula));
    EXPECT_EQ(pub().SaveBuildAreaValues(c.main, c.projecting, c.formula), 0);
    Row r = rowOf(floor);
    EXPECT_EQ(r.main, L"12.00");
    EXPECT_EQ(r.projecting, L"1.50");
    EXPECT_EQ(r.formula, L"12.00(建筑面积)");
  }
  // Empty figures and a formula with a deduction are still taken.
  EXPECT_EQ(pub().SaveBuildAreaValues(L"", L"", L""), 1);
  EXPECT_EQ(pub().SaveBuildAreaValues(L"48.00", L"", L"50.00(建筑面积) - 2.00(扣减天井面积)"), 1);
  EXPECT_EQ(rowOf(floor).formula, L"50.00(建筑面积) - 2.00(扣减天井面积)");
}

TEST_F(FloorValues, NoRowOrNoProjectWritesNothing) {
  ASSERT_TRUE(manager().SetCurFloorID(-1));
  EXPECT_EQ(pub().SaveBuildAreaValues(L"1", L"2", L"3"), 0);
  CProjectDatabase::Close();
  EXPECT_EQ(pub().SaveBuildAreaValues(L"1", L"2", L"3"), 0);
  std::wstring error;
  ASSERT_TRUE(CProjectDatabase::OpenInMemory(error));  // for the fixture's tear-down
}

}  // namespace
