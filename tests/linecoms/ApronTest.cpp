// Aprons: break marks, splits of polylines at points, aprons on a curve and
// round the building, and the break at a picked point.
#include <gtest/gtest.h>

#include <cmath>

#include "arx/acadstd.h"
#include "arx/db/AcDbLine.h"
#include "base/arxbase/KwFunEnt.h"
#include "geometry/GeArea.h"
#include "geometry/GeBorder.h"
#include "kernel/vxpub/VxPubFun.h"
#include "linecoms/LineComsTestSupport.h"

namespace {

using enttest::samePoly;
using linecomtest::lengthOf;
using linecomtest::poly;
using linecomtest::V;

class Aprons : public linecomtest::LineComTest {};

// A straight line along x through the given x positions.
AcDbPolyline alongX(const std::vector<double>& xs) {
  std::vector<V> vs;
  for (double x : xs) vs.push_back({x, 0, 0});
  return poly(vs);
}
std::vector<double> everyThousand(double from, double to) {
  std::vector<double> xs;
  for (double x = from; x <= to + 1e-9; x += 1000) xs.push_back(x);
  return xs;
}
std::vector<double> concat(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Aprons, BreakMarksAlongACentreLine) {
  struct Case {
    const char* what;
    std::vector<double> xs;     // vertices along x
    std::vector<double> marks;  // expected mark positions
  };
  const Case cases[] = {
      {"exactly 20000: none", {0, 20000}, {}},
      {"20000.5: at 10000 and 20000", {0, 20000.5}, {10000, 20000}},
      {"25000 with a vertex at 10000: moved on to 11000", {0, 10000, 25000}, {11000, 20000}},
      // The third mark falls on the end vertex and is pushed past the end.
      {"exactly 30000: the end is no mark", {0, 30000}, {10000, 20000}},
      // Every point tried is a vertex: the first mark stays on the last one
      // tried (20000); the second is pushed past the end and dropped.
      {"vertices every 1000", everyThousand(0, 25000), {20000}},
      // Vertices from 10000 to 19000: the first mark walks on to 20000, where
      // the second one lies as well.
      {"coincident marks", concat({0}, concat(everyThousand(10000, 19000), {25000})), {20000, 20000}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray marks;
    marks.append(AcGePoint3d(-1, -1, 0));  // replaced
    CCompLogicTarvel::GetSSBreakMarks(alongX(c.xs), marks);
    ASSERT_EQ(marks.length(), static_cast<int>(c.marks.size())) << c.what;
    for (int i = 0; i < marks.length(); ++i) {
      EXPECT_NEAR(marks[i].x, c.marks[i], 1e-6) << c.what << " mark " << i;
      EXPECT_NEAR(marks[i].y, 0, 1e-9) << c.what;
    }
  }
}

TEST_F(Aprons, SplitAtVerticesAndOnStraightSegments) {
  AcDbPolyline open = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  AcDbPolyline ring = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, true);
  struct Case {
    const char* what;
    const AcDbPolyline* poly;
    AcGePoint3d at;
    std::vector<V> head, tail;
  };
  const Case cases[] = {
      {"at a vertex", &open, {1000, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}},
      {"within 1e-4 of a vertex", &open, {999.95, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}},
      {"mid straight", &open, {500, 0, 0}, {{0, 0, 0}, {500, 0, 0}}, {{500, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}},
      {"on the closing segment", &ring, {0, 500, 0},
       {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 500, 0}}, {{0, 500, 0}, {0, 0, 0}}},
      {"mid ring", &ring, {1000, 500, 0}, {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}},
       {{1000, 500, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    AcDbPolyline head, tail;
    ASSERT_EQ(CCompLogicTarvel::SplitPolyAtPoint(*c.poly, c.at, head, tail), 1) << c.what;
    EXPECT_TRUE(samePoly(head, c.head, false, 1e-6)) << c.what;
    EXPECT_TRUE(samePoly(tail, c.tail, false, 1e-6)) << c.what;
  }
}

TEST_F(Aprons, SplitRefusesTheStartAndPointsOffTheLine) {
  AcDbPolyline open = poly({{0, 0, 0}, {1000, 0, 0}});
  AcDbPolyline head = poly({{7, 7, 0}, {8, 8, 0}}), tail = head;
  EXPECT_EQ(CCompLogicTarvel::SplitPolyAtPoint(open, AcGePoint3d(0, 0, 0), head, tail), 0);
  EXPECT_EQ(CCompLogicTarvel::SplitPolyAtPoint(open, AcGePoint3d(0.05, 0, 0), head, tail), 0);
  EXPECT_EQ(CCompLogicTarvel::SplitPolyAtPoint(open, AcGePoint3d(500, 300, 0), head, tail), 0);
  EXPECT_TRUE(samePoly(head, {{7, 7, 0}, {8, 8, 0}}, false));  // nothing written
}

TEST_F(Aprons, SplitJustBeforeTheStartOfARingWrapsToItsFirstVertex) {
  AcDbPolyline ring = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, true);
  AcDbPolyline head, tail;
  // Parameter 4 - 5e-5: the point is taken as vertex 4, which is vertex 0.
  ASSERT_EQ(CCompLogicTarvel::SplitPolyAtPoint(ring, AcGePoint3d(0, 0.05, 0), head, tail), 1);
  // Open, back at its start.
  EXPECT_TRUE(samePoly(head, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0}}, true));
  EXPECT_FALSE(head.closed());
  EXPECT_NEAR(lengthOf(tail), 0.0, 1e-9);
}

TEST_F(Aprons, SplitOnAnArcKeepsBothPiecesOnItsCircle) {
  // A half circle below the x axis, centre (1000, 0), radius 1000.
  AcDbPolyline arc = poly({{0, 0, 1}, {2000, 0, 0}});
  const double r = 1000, a = 5 * M_PI / 4;  // 225 degrees
  AcGePoint3d at(1000 + r * std::cos(a), r * std::sin(a), 0);
  AcDbPolyline head, tail;
  ASSERT_EQ(CCompLogicTarvel::SplitPolyAtPoint(arc, at, head, tail), 1);
  auto h = enttest::verts(head), t = enttest::verts(tail);
  ASSERT_EQ(h.size(), 2u);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NEAR(h[1].x, at.x, 1e-6);
  EXPECT_NEAR(t[0].y, at.y, 1e-6);
  // The bulges add up to the whole arc's quarter angle.
  EXPECT_NEAR(std::atan(h[0].bulge) + std::atan(t[0].bulge), std::atan(1.0), 1e-9);
  for (const auto& piece : {CGeBorder(AcGePoint3d(h[0].x, h[0].y, 0), AcGePoint3d(h[1].x, h[1].y, 0), h[0].bulge),
                            CGeBorder(AcGePoint3d(t[0].x, t[0].y, 0), AcGePoint3d(t[1].x, t[1].y, 0), t[0].bulge)}) {
    EXPECT_NEAR(piece.GetRadius(), r, 1e-6);
    EXPECT_NEAR(piece.GetCenter().distanceTo(AcGePoint3d(1000, 0, 0)), 0.0, 1e-6);
  }
  EXPECT_NEAR(lengthOf(head), M_PI * r / 4, 1e-6);
  EXPECT_NEAR(lengthOf(tail), 3 * M_PI * r / 4, 1e-6);
}

TEST_F(Aprons, PointsSortAlongThePolyline) {
  AcDbPolyline line = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  AcGePoint3dArray pts;
  for (auto p : {AcGePoint3d(1000, 500, 0), AcGePoint3d(200, 0, 0), AcGePoint3d(1000, 100, 0), AcGePoint3d(200, 0, 0)})
    pts.append(p);
  ASSERT_EQ(CCompLogicTarvel::SortPointsAlongPoly(&line, pts), 1);
  EXPECT_DOUBLE_EQ(pts[0].x, 200);
  EXPECT_DOUBLE_EQ(pts[1].x, 200);
  EXPECT_DOUBLE_EQ(pts[2].y, 100);
  EXPECT_DOUBLE_EQ(pts[3].y, 500);
  EXPECT_EQ(CCompLogicTarvel::SortPointsAlongPoly(nullptr, pts), 0);
}

TEST_F(Aprons, AnApronOnACurveIsCutIntoPiecesAtItsMarks) {
  struct Case {
    double length;
    std::vector<double> pieceLengths;
  };
  const Case cases[] = {{20000, {20000}}, {20005, {10000, 10000, 5}}, {30000, {10000, 10000, 10000}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    AcDbObjectIdArray old = entitiesOf(CKwAcSS::desc());
    KwFun::ent::Erase(old, true);
    AcDbObjectId curve = addPoly({{0, 0, 0}, {c.length, 0, 0}});
    ASSERT_EQ(logic().Comp_DrawSS(curve), RTNORM);
    auto made = aprons();
    ASSERT_EQ(made.size(), c.pieceLengths.size());
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_NEAR(lengthOf(made[i].cent), c.pieceLengths[i], 1e-6);
      EXPECT_DOUBLE_EQ(made[i].width, 800);
      EXPECT_DOUBLE_EQ(made[i].leftWidth, 0);
      EXPECT_EQ(made[i].autoBuild, 0);
      EXPECT_EQ(made[i].comId, apron);
      EXPECT_EQ(made[i].name, CString(L"SS1"));
    }
    // The user's curve is only read.
    AcDbPolyline* user = nullptr;
    ASSERT_EQ(acdbOpenObject(user, curve, AcDb::kForRead), Acad::eOk);
    EXPECT_NEAR(lengthOf(*user), c.length, 1e-9);
    user->close();
  }
}

TEST_F(Aprons, CoincidentMarksLoseNoPartOfTheApron) {
  AcDbPolyline cent = alongX(concat({0}, concat(everyThousand(10000, 19000), {25000})));
  AcDbObjectId curve = append(new AcDbPolyline(cent));
  ASSERT_EQ(logic().Comp_DrawSS(curve), RTNORM);
  auto made = aprons();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_NEAR(lengthOf(made[0].cent), 20000, 1e-6);
  EXPECT_NEAR(lengthOf(made[1].cent), 5000, 1e-6);
  EXPECT_NEAR(totalApronLength(), 25000, 1e-6);
}

TEST_F(Aprons, AClosedApronWithTwoMarksBecomesTwoAprons) {
  // Perimeter 24000: marks at 10000, on (7000, 3000), and 20000, on (0, 4000).
  AcDbObjectId ring = addPoly({{0, 0, 0}, {7000, 0, 0}, {7000, 5000, 0}, {0, 5000, 0}}, true);
  ASSERT_EQ(logic().Comp_DrawSS(ring), RTNORM);
  auto made = aprons();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_TRUE(samePoly(made[0].cent, {{7000, 3000, 0}, {7000, 5000, 0}, {0, 5000, 0}, {0, 4000, 0}}, false));
  // The second runs on through the ring's start.
  EXPECT_TRUE(samePoly(made[1].cent, {{0, 4000, 0}, {0, 0, 0}, {7000, 0, 0}, {7000, 3000, 0}}, false));
  EXPECT_NEAR(totalApronLength(), 24000, 1e-6);
}

TEST_F(Aprons, APieceTheDrawingRefusesLeavesTheApronWhole) {
  // Perimeter 34000: marks at 10000, 20000 and 30000; the whole apron and one
  // middle piece go in, the drawing refuses the rest.
  AcDbObjectId ring = addPoly({{0, 0, 0}, {10000, 0, 0}, {10000, 7000, 0}, {0, 7000, 0}}, true);
  {
    VxPubFun::CAppendRefusal refusal(2);
    EXPECT_EQ(logic().Comp_DrawSS(ring), RTNORM);
  }
  auto made = aprons();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(made[0].cent.closed());
  EXPECT_NEAR(lengthOf(made[0].cent), 34000, 1e-6);
}

TEST_F(Aprons, AClosedApronWithOneMarkStaysWhole) {
  // Perimeter 20400: marks at 10000 and 20000; a ring needs two of them.
  AcDbObjectId ring = addPoly({{0, 0, 0}, {6000, 0, 0}, {6000, 4200, 0}, {0, 4200, 0}}, true);
  ASSERT_EQ(logic().Comp_DrawSS(ring), RTNORM);
  ASSERT_EQ(aprons().size(), 2u);

  // One mark only: the ring stays one apron.
  AcDbObjectIdArray old = entitiesOf(CKwAcSS::desc());
  KwFun::ent::Erase(old, true);
  AcDbObjectId made;
  AcDbPolyline cent = poly({{0, 0, 0}, {6000, 0, 0}, {6000, 4200, 0}, {0, 4200, 0}}, true);
  ASSERT_EQ(logic().CreateNewSS(made, cent, apron, L"SS1", 800, 0, 0), RTNORM);
  AcGePoint3dArray marks;
  marks.append(AcGePoint3d(6000, 1000, 0));
  AcDbObjectIdArray pieces;
  CKwAcSS* ss = nullptr;
  ASSERT_EQ(acdbOpenObject(ss, made, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(logic().BreakSSAtPoints(ss, marks, pieces, 0), 0);
  ss->close();
  EXPECT_TRUE(pieces.isEmpty());
  EXPECT_EQ(aprons().size(), 1u);
}

TEST_F(Aprons, NoCurrentComponentOrNoPolylineMakesNothing) {
  AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(30000, 0, 0)));
  EXPECT_EQ(logic().Comp_DrawSS(line), RTERROR);
  EXPECT_TRUE(CErrLog::Instance()->Last().Find(L"Comp_DrawSS函数中，打开polyline出错") >= 0);
  ASSERT_TRUE(CVxComponentManager::Instance()->SetCurComID(-1));
  EXPECT_EQ(logic().Comp_DrawSS(addPoly({{0, 0, 0}, {30000, 0, 0}})), RTERROR);
  EXPECT_TRUE(aprons().empty());
}

// --- Round the building -------------------------------------------------------

class ApronsRoundTheBuilding : public linecomtest::LineComTest {
 protected:
  // Walls on the rectangle's centre line, 240 thick.
  void wallRing(double x0, double y0, double x1, double y1) {
    const AcGePoint3d pts[] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    for (int i = 0; i < 4; ++i) append(new CKwAcWall(pts[i], pts[(i + 1) % 4], 240));
  }
};

TEST_F(ApronsRoundTheBuilding, GeneratingTwiceMakesTheApronsOnceAndLeavesNoOutline) {
  wallRing(0, 0, 20000, 12000);
  AcDbObjectIdArray newIds;
  ASSERT_EQ(logic().Comp_GenSSAuto(newIds), RTNORM);
  auto made = aprons();
  // The outer outline, 20240 x 12240 (perimeter 64960): marks every 10000,
  // the last and first pieces joined round the start.
  ASSERT_EQ(made.size(), 6u);
  ASSERT_EQ(newIds.length(), 6);
  EXPECT_NEAR(totalApronLength(), 64960, 1e-6);
  for (const auto& a : made) {
    EXPECT_EQ(a.autoBuild, 1);
    EXPECT_DOUBLE_EQ(a.width, 800);
    EXPECT_FALSE(a.cent.isClosed());
  }
  EXPECT_TRUE(entitiesOf(AcDbPolyline::desc()).isEmpty()) << "the outer-wall outline was left behind";
  // The strips lie outside the walls (right of a counter-clockwise outline).
  CKwAcSS* ss = nullptr;
  ASSERT_EQ(acdbOpenObject(ss, newIds[0], AcDb::kForRead), Acad::eOk);
  AcDbPolyline bound;
  ss->GetBound(bound);
  ss->close();
  AcGePoint3d minPt, maxPt;
  CGeArea(bound).GetExtents(minPt, maxPt);
  EXPECT_FALSE(minPt.x > -120 && maxPt.x < 20120 && minPt.y > -120 && maxPt.y < 12120);

  int count = entityCount();
  AcDbObjectIdArray again;
  ASSERT_EQ(logic().Comp_GenSSAuto(again), RTNORM);
  EXPECT_TRUE(again.isEmpty());
  EXPECT_EQ(entityCount(), count);
}

TEST_F(ApronsRoundTheBuilding, WithoutWallsTheUserIsToldAndNothingChanges) {
  AcDbObjectId curve = addPoly({{0, 0, 0}, {1000, 0, 0}});
  AcDbObjectIdArray newIds;
  EXPECT_EQ(logic().Comp_GenSSAuto(newIds), RTERROR);
  ASSERT_EQ(tarvel::ui::messageBoxLog().size(), 1u);
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].text, L"请先形成外墙外边线!");
  EXPECT_EQ(tarvel::ui::messageBoxLog()[0].caption, L"");
  EXPECT_EQ(entityCount(), 1);
  EXPECT_FALSE(curve.isErased());
  EXPECT_TRUE(newIds.isEmpty());
}

TEST_F(ApronsRoundTheBuilding, ARefusedApronEndsTheRunAndStillErasesTheOutline) {
  wallRing(0, 0, 6000, 4000);
  AcDbObjectIdArray newIds;
  {
    VxPubFun::CAppendRefusal refusal(0);  // the wall module's outline goes in, the apron does not
    EXPECT_EQ(logic().Comp_GenSSAuto(newIds), RTERROR);
  }
  EXPECT_TRUE(aprons().empty());
  EXPECT_TRUE(entitiesOf(AcDbPolyline::desc()).isEmpty());
}

// --- Breaking at a point -------------------------------------------------------------

TEST_F(Aprons, BreakingAtAPointMakesTwoApronsOrOpensARing) {
  AcDbObjectId open;
  ASSERT_EQ(logic().CreateNewSS(open, poly({{0, 0, 0}, {8000, 0, 0}}), apron, L"SS1", 800, 0, 1), RTNORM);
  AcDbObjectIdArray newIds;
  ASSERT_EQ(logic().Comp_BreakSSAtPoint(open, AcGePoint3d(3000, -400, 0), newIds), RTNORM);
  EXPECT_TRUE(open.isErased());
  ASSERT_EQ(newIds.length(), 2);
  EXPECT_TRUE(samePoly(apronOf(newIds[0]).cent, {{0, 0, 0}, {3000, 0, 0}}, false));
  EXPECT_TRUE(samePoly(apronOf(newIds[1]).cent, {{3000, 0, 0}, {8000, 0, 0}}, false));
  EXPECT_EQ(apronOf(newIds[1]).autoBuild, 1);
  EXPECT_DOUBLE_EQ(apronOf(newIds[1]).width, 800);

  // At an end there is nothing to cut.
  AcDbObjectIdArray none;
  EXPECT_EQ(logic().Comp_BreakSSAtPoint(newIds[1], AcGePoint3d(8000, 0, 0), none), RTERROR);
  EXPECT_FALSE(newIds[1].isErased());
  EXPECT_TRUE(none.isEmpty());

  AcDbObjectId ring;
  ASSERT_EQ(logic().CreateNewSS(ring, poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, true), apron, L"SS1", 800, 0,
                                0),
            RTNORM);
  AcDbObjectIdArray opened;
  ASSERT_EQ(logic().Comp_BreakSSAtPoint(ring, AcGePoint3d(1000, 400, 0), opened), RTNORM);
  ASSERT_EQ(opened.length(), 1);
  EXPECT_TRUE(samePoly(apronOf(opened[0]).cent,
                       {{1000, 400, 0}, {1000, 1000, 0}, {0, 0, 0}, {1000, 0, 0}, {1000, 400, 0}}, true));
  // A second break cuts the opened ring in two.
  AcDbObjectIdArray two;
  ASSERT_EQ(logic().Comp_BreakSSAtPoint(opened[0], AcGePoint3d(500, 0, 0), two), RTNORM);
  ASSERT_EQ(two.length(), 2);
  EXPECT_TRUE(samePoly(apronOf(two[0]).cent, {{1000, 400, 0}, {1000, 1000, 0}, {0, 0, 0}, {500, 0, 0}}, false));
  EXPECT_TRUE(samePoly(apronOf(two[1]).cent, {{500, 0, 0}, {1000, 0, 0}, {1000, 400, 0}}, false));
}

// The area a strip covers (its outline, less the inner loop of a ring).
double coveredArea(const AcDbObjectId& id) {
  CKwAcSS* ss = nullptr;
  EXPECT_EQ(acdbOpenObject(ss, id, AcDb::kForRead), Acad::eOk);
  if (!ss) return -1;
  AcDbPolyline bound, inner;
  double area = 0, hole = 0;
  EXPECT_TRUE(ss->GetBound(bound));
  bound.getArea(area);
  if (ss->isClosed() && ss->GetInnerBound(inner) && inner.getArea(hole) == Acad::eOk) area -= hole;
  ss->close();
  return area;
}

// Turned around, an opened ring keeps its opening (now next to its start): a
// second break still cuts it in two, and the opening stays where it was.
TEST_F(Aprons, AnOpenedRingTurnedAroundIsStillCutInTwo) {
  AcDbObjectId ring;
  ASSERT_EQ(logic().CreateNewSS(ring, poly({{0, 0, 0}, {10000, 0, 0}, {10000, 10000, 0}, {0, 10000, 0}}, true), apron,
                                L"SS1", 800, 0, 0),
            RTNORM);
  AcDbObjectIdArray opened;
  ASSERT_EQ(logic().Comp_BreakSSAtPoint(ring, AcGePoint3d(5000, 0, 0), opened), RTNORM);
  ASSERT_EQ(opened.length(), 1);
  AcDbObjectIdArray turned = opened;
  ASSERT_EQ(logic().Comp_ChangeDirection(turned), RTNORM);
  const double whole = coveredArea(opened[0]);

  AcDbObjectIdArray two;
  ASSERT_EQ(logic().Comp_BreakSSAtPoint(opened[0], AcGePoint3d(10000, 5000, 0), two), RTNORM);
  EXPECT_TRUE(opened[0].isErased());
  ASSERT_EQ(two.length(), 2);
  EXPECT_TRUE(samePoly(apronOf(two[0]).cent,
                       {{5000, 0, 0}, {0, 0, 0}, {0, 10000, 0}, {10000, 10000, 0}, {10000, 5000, 0}}, false));
  EXPECT_TRUE(samePoly(apronOf(two[1]).cent, {{10000, 5000, 0}, {10000, 0, 0}, {5000, 0, 0}}, false));
  EXPECT_NEAR(coveredArea(two[0]) + coveredArea(two[1]), whole, 1.0);
}

TEST_F(Aprons, BreakingAtACornerKeepsTheWholeCorner) {
  // Aprons 800 wide along an L; a square cut at the corner would leave the
  // outer corner square to neither piece, or the inner one to both, so the cut
  // moves past the corner (or before it when the line goes on too briefly).
  struct Case {
    const char* what;
    std::vector<V> cent;
    bool closed;
    double leftWidth;
    AcGePoint3d at;
    double area;                    // of the apron, mm2
    std::vector<std::vector<V>> pieces;  // their centre lines; none: refused
    double arcBulge = 0;            // of the second segment
  };
  const Case cases[] = {
      {"outer corner: past it by the width", {{0, 0, 0}, {6300, 0, 0}, {6300, 5800, 0}}, false, 0, {6300, 0, 0},
       10.32e6, {{{0, 0, 0}, {6300, 0, 0}, {6300, 800, 0}}, {{6300, 800, 0}, {6300, 5800, 0}}}},
      {"inner corner", {{0, 0, 0}, {6300, 0, 0}, {6300, -5800, 0}}, false, 0, {6300, 0, 0}, 9.04e6,
       {{{0, 0, 0}, {6300, 0, 0}, {6300, -800, 0}}, {{6300, -800, 0}, {6300, -5800, 0}}}},
      {"within the inner corner's reach", {{0, 0, 0}, {6300, 0, 0}, {6300, -5800, 0}}, false, 0, {6000, 0, 0},
       9.04e6, {{{0, 0, 0}, {6300, 0, 0}, {6300, -800, 0}}, {{6300, -800, 0}, {6300, -5800, 0}}}},
      {"near an outer corner: a clean cut stays", {{0, 0, 0}, {6300, 0, 0}, {6300, 5800, 0}}, false, 0,
       {6000, 0, 0}, 10.32e6, {{{0, 0, 0}, {6000, 0, 0}}, {{6000, 0, 0}, {6300, 0, 0}, {6300, 5800, 0}}}},
      {"a short leg after the corner: before it", {{0, 0, 0}, {6300, 0, 0}, {6300, 500, 0}}, false, 0,
       {6300, 0, 0}, 6.08e6, {{{0, 0, 0}, {5500, 0, 0}}, {{5500, 0, 0}, {6300, 0, 0}, {6300, 500, 0}}}},
      {"centred strip: past by half the width", {{0, 0, 0}, {6300, 0, 0}, {6300, 5800, 0}}, false, 400,
       {6300, 0, 0}, 9.68e6, {{{0, 0, 0}, {6300, 0, 0}, {6300, 400, 0}}, {{6300, 400, 0}, {6300, 5800, 0}}}},
      {"a ring opened at a corner", {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}}, true, 0, {0, 0, 0},
       18.56e6, {{{800, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}, {0, 0, 0}, {800, 0, 0}}}},
      {"both legs within the corner: refused", {{0, 0, 0}, {500, 0, 0}, {500, 500, 0}}, false, 0, {500, 0, 0},
       0.8e6 + 0.64e6, {}},
      // The strip on the inner side of a corner onto an arc: the cut moved by
      // the corner's reach along the arc still does not share the strip
      // cleanly, and the apron stays whole rather than change its area.
      {"an arc after an inner corner: refused", {{0, 0, 0}, {5000, 0, 0}, {5000, 4000, 0}}, false, 800,
       {4700, 0, 0}, 6666597.6, {}, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectId ss;
    AcDbPolyline cent = poly(c.cent, c.closed);
    cent.setBulgeAt(1, c.arcBulge);
    ASSERT_EQ(logic().CreateNewSS(ss, cent, apron, L"SS1", 800, c.leftWidth, 0), RTNORM);
    EXPECT_NEAR(coveredArea(ss), c.area, c.arcBulge != 0 ? 0.1 : 1e-3);
    AcDbObjectIdArray pieces;
    const int result = logic().Comp_BreakSSAtPoint(ss, c.at, pieces);
    if (c.pieces.empty()) {
      EXPECT_EQ(result, RTERROR);
      EXPECT_FALSE(ss.isErased());
      EXPECT_TRUE(pieces.isEmpty());
      EXPECT_NEAR(coveredArea(ss), c.area, c.arcBulge != 0 ? 0.1 : 1e-3);
      KwFun::ent::Erase(ss, true);
      continue;
    }
    ASSERT_EQ(result, RTNORM);
    EXPECT_TRUE(ss.isErased());
    ASSERT_EQ(pieces.length(), static_cast<int>(c.pieces.size()));
    double total = 0;
    for (int i = 0; i < pieces.length(); ++i) {
      // An opened ring keeps its closure with its start repeated at its end.
      EXPECT_TRUE(samePoly(apronOf(pieces[i]).cent, c.pieces[i], c.closed)) << "piece " << i;
      total += coveredArea(pieces[i]);
    }
    EXPECT_NEAR(total, c.area, 1e-3);
    KwFun::ent::Erase(pieces, true);
  }
}

}  // namespace
