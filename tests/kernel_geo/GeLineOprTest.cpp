// CGeLineOpr: ranges, parallel borders, borders of entities, areas, points
// inside outlines, self-crossing outlines and closing of paths.
#include <cmath>

#include "GeoTestSupport.h"
#include "arx/db/AcDbLine.h"
#include "geometry/GeArea.h"
#include "kernel/area/GeLineOpr.h"

using namespace geotest;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

TEST(GeLineOprRange, OverlapBeyondToleranceOrTouching) {
  struct Case {
    double lo1, hi1, lo2, hi2;
    int flag;
    double tol;
    bool meet;
  };
  const Case cases[] = {
      // flag 0: the overlap must exceed tol
      {0, 3000, 2980, 5000, 0, 10.0, true},    // 20 of overlap
      {0, 3000, 2990, 5000, 0, 10.0, false},   // exactly 10: not more than tol
      {0, 3000, 2995, 5000, 0, 10.0, false},   // 5
      {0, 3000, 3000, 5000, 0, 0.0, false},    // touching is no overlap
      {0, 3000, 100, 200, 0, 10.0, true},      // one within the other
      {3000, 0, 5000, 2980, 0, 10.0, true},    // high ends first
      {-500, -450, -500, -450, 0, 10.0, true}, // equal ranges of 50
      {0, 0, 0, 0, 0, 10.0, false},            // empty ranges never overlap by more than tol
      {0, 100, 200, 300, 0, 10.0, false},
      // other flags: touching and near misses within tol count
      {0, 3000, 3000, 5000, 1, 0.0, true},
      {0, 3000, 3005, 5000, 1, 10.0, true},
      {0, 3000, 3011, 5000, 1, 10.0, false},
      {0, 0, 0, 0, 1, 0.0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CGeLineOpr::IsRangeInsect(c.lo1, c.hi1, c.lo2, c.hi2, c.flag, c.tol), c.meet)
        << c.lo1 << ".." << c.hi1 << " / " << c.lo2 << ".." << c.hi2 << " flag " << c.flag << " tol " << c.tol;
}

TEST(GeLineOprParallel, DirectionsOnlyAntiParallelIncluded) {
  auto line = [](double angle, double len = 1000.0, double x = 0.0, double y = 0.0) {
    return CGeBorder(AcGePoint3d(x, y, 0), AcGePoint3d(x + len * std::cos(angle), y + len * std::sin(angle), 0));
  };
  CGeBorder arc1(AcGePoint3d(100, 0, 0), AcGePoint3d(-100, 0, 0), 1.0);   // about the origin
  CGeBorder arc2(AcGePoint3d(0, 300, 0), AcGePoint3d(0, -300, 0), -1.0);  // about the origin too
  CGeBorder arc3(AcGePoint3d(600, 0, 0), AcGePoint3d(400, 0, 0), 1.0);    // about (500, 0)
  struct Case {
    const char* what;
    CGeBorder a, b;
    double angTol;
    int parallel;
  };
  const Case cases[] = {
      {"same direction, far apart", line(0), line(0, 50, 0, 5000), 0.087, 1},
      {"anti-parallel", line(0), line(kPi), 0.087, 1},
      {"0.05 rad within 0.087", line(0), line(0.05), 0.087, 1},
      {"0.1 rad beyond 0.087", line(0), line(0.1), 0.087, 0},
      {"0.05 rad beyond 0.001", line(0), line(0.05), 0.001, 0},
      {"near anti-parallel", line(0.02), line(kPi - 0.02), 0.087, 1},
      {"perpendicular", line(0), line(kPi / 2), 0.087, 0},
      {"concentric arcs", arc1, arc2, 0.087, 1},
      {"arcs of other centres", arc1, arc3, 0.087, 0},
      {"line and arc", line(0), arc1, 0.087, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CGeLineOpr::IsParallel(c.a, c.b, c.angTol, 1.0), c.parallel) << c.what;
}

class GeLineOprTest : public DrawingTest {};

TEST_F(GeLineOprTest, BordersOfEveryKindOfEntity) {
  struct Case {
    const char* what;
    AcDbObjectId id;
    int count;
    double length;     // total length of the borders
    int arcs;          // how many are arcs
    AcGePoint3d begin;  // of the first border
  };
  AcDbArc* arc = new AcDbArc(AcGePoint3d(0, 0, 0), 100.0, 0.0, kPi / 2);
  AcDbArc* down = new AcDbArc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), 100.0, 0.0, kPi / 2);
  CKwAcWall* wall = new CKwAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 240.0);
  const std::vector<Case> cases = {
      {"line", append(new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0))), 1, 5.0, 0, AcGePoint3d(1, 2, 0)},
      {"arc", append(arc), 1, 50 * kPi, 1, AcGePoint3d(100, 0, 0)},
      {"circle", append(new AcDbCircle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 50.0)), 2, 100 * kPi, 2,
       AcGePoint3d(60, 0, 0)},
      {"closed polyline", append(new AcDbPolyline(rect(0, 0, 30, 10))), 4, 80.0, 0, AcGePoint3d(0, 0, 0)},
      {"open polyline with an arc", append(new AcDbPolyline(poly({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}))), 2,
       10 + 5 * kPi, 1, AcGePoint3d(0, 0, 0)},
      {"polyline with a repeated vertex", append(new AcDbPolyline(poly({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 5, 0}}))),
       2, 10.0, 0, AcGePoint3d(0, 0, 0)},
      {"apron: its centre line", appendLineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}})), 2,
       1500.0, 0, AcGePoint3d(0, 0, 0)},
      {"wall: its centre border", append(wall), 1, 3000.0, 0, AcGePoint3d(0, 0, 0)},
      {"raft: its outline", appendAreaEnt<CKwAcMtjc>(rect(0, 0, 2000, 1000)), 4, 6000.0, 0, AcGePoint3d(0, 0, 0)},
      {"null id", AcDbObjectId(), 0, 0.0, 0, AcGePoint3d()},
  };
  for (const Case& c : cases) {
    CArray<CGeBorder> borders;
    borders.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));  // emptied first
    ASSERT_EQ(CGeLineOpr::CreateBorder(c.id, borders), c.count) << c.what;
    ASSERT_EQ(borders.GetSize(), c.count) << c.what;
    double len = 0.0;
    int arcs = 0;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
      len += borders[i].GetLength();
      arcs += borders[i].IsArc() ? 1 : 0;
      EXPECT_EQ(borders[i].GetAttachObj(), c.id) << c.what;
      if (i > 0) {
        EXPECT_TRUE(borders[i].GetPointBegin().isEqualTo(borders[i - 1].GetPointEnd(), AcGeTol(1e-9, 1e-9)))
            << c.what << " borders follow each other";
      }
    }
    EXPECT_NEAR(len, c.length, 1e-6) << c.what;
    EXPECT_EQ(arcs, c.arcs) << c.what;
    if (c.count > 0) {
      EXPECT_TRUE(borders[0].GetPointBegin().isEqualTo(c.begin, AcGeTol(1e-9, 1e-9))) << c.what;
    }
  }

  // Arcs turn counter-clockwise seen from above; one whose normal points down turns the other way.
  CArray<CGeBorder> up, dn;
  CGeLineOpr::CreateBorder(cases[1].id, up);
  AcDbObjectId downId = append(down);
  CGeLineOpr::CreateBorder(downId, dn);
  ASSERT_EQ(up.GetSize(), 1);
  ASSERT_EQ(dn.GetSize(), 1);
  EXPECT_NEAR(up[0].GetBulge(), std::tan(kPi / 8), 1e-12);
  EXPECT_NEAR(dn[0].GetBulge(), -std::tan(kPi / 8), 1e-12);
  EXPECT_TRUE(up[0].GetPointLCent().isEqualTo(AcGePoint3d(100 * std::cos(kPi / 4), 100 * std::sin(kPi / 4), 0),
                                              AcGeTol(1e-9, 1e-9)));
  AcDbArc* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, downId, AcDb::kForRead), Acad::eOk);
  AcGePoint3d s, e, m;
  opened->getStartPoint(s);
  opened->getEndPoint(e);
  opened->getPointAtDist(opened->length() / 2, m);
  opened->close();
  EXPECT_TRUE(dn[0].GetPointBegin().isEqualTo(s, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(dn[0].GetPointEnd().isEqualTo(e, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(dn[0].GetPointLCent().isEqualTo(m, AcGeTol(1e-9, 1e-9)));
}

TEST_F(GeLineOprTest, AreasOfEntities) {
  AcDbPolyline half = poly({{-100, 0, 0}, {100, 0, 1}}, true);  // a half disc and its diameter
  struct Case {
    const char* what;
    AcDbObjectId id;
    double area;
  };
  const std::vector<Case> cases = {
      {"building area", appendAreaEnt<CKwAcBuildArea>(rect(0, 0, 2000, 1000), 812), 2e6},
      {"building area crossing itself: both loops of the bow tie",
       appendAreaEnt<CKwAcBuildArea>(poly({{0, 0, 0}, {2000, 2000, 0}, {2000, 0, 0}, {0, 2000, 0}}, true), 812), 2e6},
      {"closed polyline crossing itself", append(new AcDbPolyline(poly({{0, 0, 0}, {2000, 2000, 0}, {2000, 0, 0}, {0, 2000, 0}}, true))), 2e6},
      {"closed polyline with an arc, exact", append(new AcDbPolyline(half)), kPi * 100 * 100 / 2},
      {"circle", append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10.0)), kPi * 100},
      {"line: no area", append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))), 0.0},
      {"null id", AcDbObjectId(), 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(CGeLineOpr::GetArea(c.id), c.area, 1e-6) << c.what;
}

TEST(GeLineOprPoint, InsideEveryOutlineWellAwayFromItsBoundary) {
  struct Case {
    const char* what;
    AcDbPolyline outline;
    double clearance;  // at least this far from the boundary
  };
  const std::vector<Case> cases = {
      {"rectangle", rect(0, 0, 4000, 2000), 900.0},
      {"L shape", poly({{0, 0, 0}, {3000, 0, 0}, {3000, 1000, 0}, {1000, 1000, 0}, {1000, 3000, 0}, {0, 3000, 0}}, true),
       300.0},
      {"U shape whose middle is outside",
       poly({{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}, {2000, 3000, 0}, {2000, 1000, 0}, {1000, 1000, 0},
             {1000, 3000, 0}, {0, 3000, 0}},
            true),
       300.0},
      {"disc of two arcs", poly({{100, 0, 1}, {-100, 0, 1}}, true), 60.0},
      {"square with a bite taken by an arc", poly({{0, 0, 0}, {1000, 0, -1}, {1000, 1000, 0}, {0, 1000, 0}}, true),
       100.0},
      {"open outline, closed by its return", poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}), 100.0},
      {"clockwise triangle", poly({{0, 0, 0}, {0, 900, 0}, {900, 0, 0}}, true), 100.0},
  };
  for (const Case& c : cases) {
    AcGePoint3d p(-1, -1, -1);
    ASSERT_EQ(CGeLineOpr::GetPtOnArea(c.outline, p), 1) << c.what;
    CGeArea area(c.outline);
    EXPECT_EQ(area.IsPtIn(p, 1e-9), 1) << c.what << " at " << p.x << "," << p.y;
    CArray<CGeBorder> borders;
    area.GetBorders(borders);
    double nearest = 1e300;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) nearest = std::min(nearest, borders[i].GetDistTo(p));
    EXPECT_GE(nearest, c.clearance) << c.what;
    EXPECT_EQ(p.z, 0.0) << c.what;
  }
  AcDbPolyline raised = rect(0, 0, 10, 10);
  raised.setElevation(350.0);
  AcGePoint3d p;
  ASSERT_EQ(CGeLineOpr::GetPtOnArea(raised, p), 1);
  EXPECT_EQ(p.z, 350.0);

  const AcDbPolyline none[] = {AcDbPolyline(), poly({{5, 5, 0}}), poly({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, true)};
  for (const AcDbPolyline& pl : none) {
    AcGePoint3d untouched(7, 7, 7);
    EXPECT_EQ(CGeLineOpr::GetPtOnArea(pl, untouched), 0);
    EXPECT_EQ(untouched, AcGePoint3d(7, 7, 7));
  }
}

TEST(GeLineOprSelfIntersect, LargestEnclosedAreaReplacesACrossingOutline) {
  // A simple outline is left exactly as it is.
  AcDbPolyline simple = poly({{0, 0, 0}, {1000, 0, 0.3}, {1000, 1000, 0}, {0, 1000, 0}}, true);
  AcDbPolyline copy = simple;
  EXPECT_EQ(CGeLineOpr::DealWithSelfIntersect(copy), 1);
  ASSERT_EQ(copy.numVerts(), 4u);
  for (unsigned i = 0; i < 4; ++i) {
    AcGePoint2d a, b;
    double ba = 0, bb = 0;
    simple.getPointAt(i, a);
    copy.getPointAt(i, b);
    simple.getBulgeAt(i, ba);
    copy.getBulgeAt(i, bb);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ba, bb);
  }

  struct Case {
    const char* what;
    AcDbPolyline outline;
    double area;  // of the outline afterwards
  };
  const std::vector<Case> cases = {
      // (0,0)-(6,3) and (6,0)-(0,2) cross at (2.4, 1.2): lobes of 2.4 (left) and 5.4 (right).
      {"bow tie", poly({{0, 0, 0}, {6, 3, 0}, {6, 0, 0}, {0, 2, 0}}, true), 5.4},
      // A square whose last corner loops out below the first edge and back into the square: the
      // square and the 10 x 10 loop below it enclose one region.
      {"loop at a corner", poly({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, -10, 0}, {10, -10, 0}, {10, 5, 0}}, true),
       100 * 100 + 100},
      // A bow tie with an arc in its larger lobe: the arc stays exact (a half disc of radius 3 on x = 6).
      {"bow tie with an arc", poly({{0, 0, 0}, {6, 3, -1}, {6, -3, 0}, {0, 2, 0}}, true), 0.0},
  };
  for (const Case& c : cases) {
    AcDbPolyline pl = c.outline;
    ASSERT_EQ(CGeLineOpr::DealWithSelfIntersect(pl), 1) << c.what;
    EXPECT_TRUE(pl.isClosed()) << c.what;
    CGeArea after(pl);
    ASSERT_FALSE(after.IsEmpty()) << c.what;
    if (c.area > 0) {
      EXPECT_NEAR(area(pl), c.area, 1e-6) << c.what;
    }
    // Simple afterwards: dealing with it again changes nothing.
    AcDbPolyline again = pl;
    EXPECT_EQ(CGeLineOpr::DealWithSelfIntersect(again), 1);
    EXPECT_EQ(again.numVerts(), pl.numVerts()) << c.what;
  }
  // The arc case: the larger lobe holds the half disc beyond x = 6, exactly.
  AcDbPolyline arcCase = cases[2].outline;
  CGeLineOpr::DealWithSelfIntersect(arcCase);
  // (0,0)-(6,3) and (6,-3)-(0,2) cross where x/6·3 = 2 - 5x/6, x = 1.5, y = 0.75:
  // right lobe = triangle (1.5,0.75),(6,3),(6,-3) plus the half disc of radius 3.
  double triangle = 0.5 * 6 * 4.5;
  EXPECT_NEAR(area(arcCase), triangle + kPi * 9 / 2, 1e-6);
  bool hasArc = false;
  for (unsigned i = 0; i < arcCase.numVerts(); ++i) {
    double b = 0;
    arcCase.getBulgeAt(i, b);
    if (std::fabs(std::fabs(b) - 1.0) < 1e-9) hasArc = true;
  }
  EXPECT_TRUE(hasArc);

  // An outline that encloses nothing is refused and left alone.
  AcDbPolyline flat = poly({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, true);
  EXPECT_EQ(CGeLineOpr::DealWithSelfIntersect(flat), 0);
  EXPECT_EQ(flat.numVerts(), 3u);
}

TEST_F(GeLineOprTest, ClosingPathsThatEndWhereTheyBegin) {
  // An apron drawn round to its start point: closed, the end vertex dropped, node elevations kept.
  AcDbObjectId round = appendLineCom<CKwAcSS>(
      804, poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0.0005, 0}}));
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, round, AcDb::kForWrite), Acad::eOk);
    AcGeDoubleArray tops;
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) tops.append(v);
    EXPECT_TRUE(static_cast<CKwAcSS*>(obj)->SetNodeDingBGArr(tops));
    obj->close();
  }
  EXPECT_EQ(CGeLineOpr::AdjustClose(round), 1);
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, round, AcDb::kForRead), Acad::eOk);
    auto* ss = static_cast<CKwAcSS*>(obj);
    EXPECT_TRUE(ss->isClosed());
    EXPECT_EQ(ss->numVerts(), 4u);
    AcGeDoubleArray tops;
    ss->GetNodeDingBGArr(tops);
    ASSERT_EQ(tops.length(), 5);
    EXPECT_EQ(tops[4], 5.0);  // the return node keeps the end's value
    obj->close();
  }
  EXPECT_EQ(CGeLineOpr::AdjustClose(round), 0);  // nothing more to do

  // A closed path that repeats its first vertex loses the repeat and its node.
  AcDbPolyline repeat = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 0, 0}}, true);
  AcDbObjectId rep = appendLineCom<CKwAcRailing>(803, repeat);
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, rep, AcDb::kForWrite), Acad::eOk);
    AcGeDoubleArray bottoms;
    for (double v : {10.0, 20.0, 30.0, 40.0, 50.0}) bottoms.append(v);  // 4 vertices and the return
    EXPECT_TRUE(static_cast<CKwAcRailing*>(obj)->SetNodeDiBGArr(bottoms));
    obj->close();
  }
  EXPECT_EQ(CGeLineOpr::AdjustClose(rep), 1);
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, rep, AcDb::kForRead), Acad::eOk);
    auto* r = static_cast<CKwAcRailing*>(obj);
    EXPECT_EQ(r->numVerts(), 3u);
    AcGeDoubleArray bottoms;
    r->GetNodeDiBGArr(bottoms);
    ASSERT_EQ(bottoms.length(), 4);
    EXPECT_EQ(bottoms[2], 30.0);
    EXPECT_EQ(bottoms[3], 50.0);
    obj->close();
  }

  // A polyline too; paths that do not close, and ids that do not open, are left alone.
  AcDbObjectId pl = append(new AcDbPolyline(poly({{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}})));
  EXPECT_EQ(CGeLineOpr::AdjustClose(pl), 1);
  AcDbPolyline* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, pl, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(opened->isClosed());
  EXPECT_EQ(opened->numVerts(), 3u);
  double b0 = 0;
  opened->getBulgeAt(0, b0);
  EXPECT_EQ(b0, 0.5);
  opened->close();
  AcDbObjectId open = appendLineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}));
  EXPECT_EQ(CGeLineOpr::AdjustClose(open), 0);
  AcDbObjectId twoPoints = appendLineCom<CKwAcSS>(804, poly({{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(CGeLineOpr::AdjustClose(twoPoints), 0);  // would enclose nothing
  EXPECT_EQ(CGeLineOpr::AdjustClose(AcDbObjectId()), 0);
}
