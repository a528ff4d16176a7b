// Area quantities: building area gross and net of light wells, regions of
// entities, the projecting-component area and its coefficient, and the
// site-levelling area.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "areas/AreasTestSupport.h"

#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbRegion.h"
#include "arx/ed/acedads.h"

namespace {

using areastest::rect;
using enttest::poly;

constexpr double kM2 = 1e6;

class BuildingArea : public areastest::AreasTest {
 protected:
  struct Figures {
    double gross = -1.0, net = -1.0;
  };
  Figures measure() {
    Figures f{123.0, 456.0};
    logic().CalJZMJ(f.gross, f.net);
    return f;
  }
};

// Building areas and light wells drawn as rectangles (mm); gross and net in m².
TEST_F(BuildingArea, LightWellsSubtractExactlyTheirOverlaps) {
  struct Rect {
    double x0, y0, x1, y1;
  };
  struct Case {
    const char* name;
    std::vector<Rect> areas, wells;
    double gross, net;
  };
  const Case cases[] = {
      {"no well", {{0, 0, 10000, 8000}}, {}, 80, 80},
      {"a well inside", {{0, 0, 10000, 8000}}, {{2000, 2000, 4000, 3000}}, 80, 78},
      {"a well partly outside", {{0, 0, 10000, 8000}}, {{9000, 1000, 11000, 2000}}, 80, 79},
      {"a well outside", {{0, 0, 10000, 8000}}, {{12000, 0, 13000, 1000}}, 80, 80},
      {"a well over two areas", {{0, 0, 10000, 8000}, {10000, 0, 20000, 8000}}, {{9000, 3000, 12000, 5000}}, 160, 154},
      {"two wells in one area", {{0, 0, 10000, 8000}}, {{1000, 1000, 2000, 2000}, {5000, 5000, 7000, 6000}}, 80, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (const Rect& r : c.areas) buildArea(rect(r.x0, r.y0, r.x1, r.y1));
    for (const Rect& r : c.wells) well(rect(r.x0, r.y0, r.x1, r.y1));
    Figures f = measure();
    EXPECT_NEAR(f.gross, c.gross, 1e-9);
    EXPECT_NEAR(f.net, c.net, 1e-6);
    EXPECT_EQ(boxesWith(L"请先形成外墙外边线!").size(), 0u);
  }
}

// Many wells on a 250 mm grid, so that they overlap, share edges, meet at
// corners and cross the areas' edges; the net area is checked against the
// exact figure from the cells between all the rectangles' coordinates.
TEST_F(BuildingArea, ManyOverlappingAndTouchingWellsTakeOffTheirUnionOnce) {
  struct Rect {
    double x0, y0, x1, y1;
    bool holds(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
  };
  const std::vector<Rect> areas = {{0, 0, 20000, 12000}, {20000, 0, 32000, 9000}, {0, 14000, 6000, 20000}};
  std::vector<Rect> wells;
  std::mt19937 rng(4242);
  std::uniform_int_distribution<int> at(-4, 132), size(1, 10);
  for (int i = 0; i < 220; ++i) {
    double x = at(rng) * 250.0, y = at(rng) * 160.0;
    wells.push_back({x, y, x + size(rng) * 250.0, y + size(rng) * 250.0});
  }
  for (const Rect& r : areas) buildArea(rect(r.x0, r.y0, r.x1, r.y1));
  for (const Rect& r : wells) well(rect(r.x0, r.y0, r.x1, r.y1));
  std::vector<double> xs, ys;
  for (const std::vector<Rect>* list : {&areas, static_cast<const std::vector<Rect>*>(&wells)})
    for (const Rect& r : *list) {
      xs.insert(xs.end(), {r.x0, r.x1});
      ys.insert(ys.end(), {r.y0, r.y1});
    }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  double gross = 0, net = 0;
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      double cx = (xs[i] + xs[i + 1]) / 2, cy = (ys[j] + ys[j + 1]) / 2;
      double cell = (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
      bool inArea = std::any_of(areas.begin(), areas.end(), [&](const Rect& r) { return r.holds(cx, cy); });
      bool inWell = std::any_of(wells.begin(), wells.end(), [&](const Rect& r) { return r.holds(cx, cy); });
      if (inArea) gross += cell;
      if (inArea && !inWell) net += cell;
    }
  ASSERT_LT(net, 0.8 * gross);  // the wells do take a good part
  Figures f = measure();
  EXPECT_NEAR(f.gross, gross / kM2, 1e-9);
  EXPECT_NEAR(f.net, net / kM2, 1e-6);
}

// The hand computation: walls 240 thick on the centre-line rectangle
// 10 m x 8 m give an outline 10.24 m x 8.24 m; a 2 m x 1 m light well inside.
TEST_F(BuildingArea, ARectangularBuildingOfWalls) {
  wallRing(0, 0, 10000, 8000, 240);
  AcDbObjectIdArray ids;
  ASSERT_EQ(logic().Comp_GenBuildAreaDefault(ids), RTNORM);
  well(rect(2000, 2000, 4000, 3000));
  Figures f = measure();
  EXPECT_NEAR(f.gross, 10.24 * 8.24, 1e-9);
  EXPECT_NEAR(f.net, 10.24 * 8.24 - 2.0, 1e-6);
}

// Far from the origin (survey coordinates) the floor measures as it does
// near it: walls 370 thick on a 10 m x 8 m centre line give 10.37 m x 8.37 m.
TEST_F(BuildingArea, AFloorFarFromTheOriginKeepsItsSquareMillimetres) {
  for (double o : {1e8, 1e9}) {
    SCOPED_TRACE(o);
    TearDown();
    SetUp();
    wallRing(o, o, o + 10000, o + 8000, 370);
    AcDbObjectIdArray ids;
    ASSERT_EQ(logic().Comp_GenBuildAreaDefault(ids), RTNORM);
    Figures f = measure();
    EXPECT_NEAR(f.gross, 10.37 * 8.37, 1e-9);
    EXPECT_NEAR(f.net, 10.37 * 8.37, 1e-9);
  }
}

TEST_F(BuildingArea, NoBuildingAreaMakesTheDefaultOnce) {
  wallRing(0, 0, 10000, 8000, 240);
  const int displays = tarvel::updateDisplayCount();
  Figures f = measure();
  EXPECT_NEAR(f.gross, 10.24 * 8.24, 1e-9);
  EXPECT_NEAR(f.net, 10.24 * 8.24, 1e-6);
  AcDbObjectIdArray areas = buildAreas();
  ASSERT_EQ(areas.length(), 1);
  EXPECT_EQ(stateOf(areas[0]).autoBuild, 1);
  EXPECT_EQ(tarvel::updateDisplayCount(), displays + 1);

  // Measured again: nothing new is made.
  f = measure();
  EXPECT_NEAR(f.gross, 10.24 * 8.24, 1e-9);
  AcDbObjectIdArray again = buildAreas();
  ASSERT_EQ(again.length(), 1);
  EXPECT_EQ(again[0], areas[0]);
  EXPECT_EQ(tarvel::updateDisplayCount(), displays + 1);
}

TEST_F(BuildingArea, WithoutWallsTheUserIsToldOnceAndBothAreZero) {
  Figures f = measure();
  EXPECT_EQ(f.gross, 0.0);
  EXPECT_EQ(f.net, 0.0);
  EXPECT_EQ(boxesWith(L"请先形成外墙外边线!").size(), 1u);
  EXPECT_EQ(buildAreas().length(), 0);
}

// Areas that total at most 1e-8 mm² count as none: the default is made, and
// only auto-built areas are replaced.
TEST_F(BuildingArea, VanishingAreasCountAsNone) {
  auto* tiny = new CKwAcBuildArea();
  ASSERT_TRUE(tiny->SetComId(comOfType(812)));
  ASSERT_TRUE(tiny->SetBound(rect(0, 0, 1e-5, 1e-5)));
  tiny->SetFreedomDraw(0);
  AcDbObjectId tinyId = append(tiny);
  wallRing(0, 0, 10000, 8000, 240);
  Figures f = measure();
  EXPECT_TRUE(tinyId.isErased());
  EXPECT_NEAR(f.gross, 10.24 * 8.24, 1e-9);
}

// An outline that crosses itself: gross is what it encloses, as net is, so
// both are its two 1 m² loops, and it counts as a building area (no default).
TEST_F(BuildingArea, ABowTieEnclosesBothLoops) {
  AcDbObjectId tie = buildArea(poly({{0, 0, 0}, {2000, 2000, 0}, {2000, 0, 0}, {0, 2000, 0}}, true));
  wallRing(0, 0, 10000, 8000, 240);
  Figures f = measure();
  EXPECT_NEAR(f.gross, 2.0, 1e-9);
  EXPECT_NEAR(f.net, 2.0, 1e-9);
  AcDbObjectIdArray areas = buildAreas();
  ASSERT_EQ(areas.length(), 1);
  EXPECT_EQ(areas[0], tie);
}

// Without light wells gross and net measure the same: what each outline encloses.
TEST_F(BuildingArea, WithoutWellsGrossEqualsNetOnEveryOutline) {
  const struct {
    const char* name;
    AcDbPolyline outline;
  } cases[] = {
      {"rectangle", rect(0, 0, 10000, 8000)},
      {"half disc", poly({{6000, 0, 1.0}, {-6000, 0, 0}}, true)},
      {"bow tie", poly({{0, 0, 0}, {2000, 2000, 0}, {2000, 0, 0}, {0, 2000, 0}}, true)},
      {"a fish: a loop and a tail crossing it",
       poly({{0, 0, 0}, {4000, 3000, 0}, {4000, 0, 0}, {0, 3000, 0}, {-3000, 1500, 0}}, true)},
      {"far from the origin", rect(1e9, 1e9, 1e9 + 10370, 1e9 + 8370)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    buildArea(c.outline);
    Figures f = measure();
    EXPECT_GT(f.gross, 0.0);
    EXPECT_NEAR(f.gross, f.net, 1e-9);
  }
}

TEST_F(BuildingArea, CalBAGivesTheThreeFigures) {
  buildArea(rect(0, 0, 10000, 8000));
  well(rect(0, 0, 1000, 1000));
  outerCom(801, AcGePoint3d(20000, 0, 0), 2000, 1000, 0.5);
  double gross = 0, net = 0, projecting = 0;
  logic().CalBA(gross, net, projecting);
  EXPECT_NEAR(gross, 80, 1e-9);
  EXPECT_NEAR(net, 79, 1e-6);
  EXPECT_NEAR(projecting, 1.0, 1e-9);
}

// --- Regions of an entity -----------------------------------------------------------

class RegionsOfEnt : public areastest::AreasTest {
 protected:
  struct Owned {
    CArray<AcDbRegion*> regions;
    ~Owned() {
      for (INT_PTR i = 0; i < regions.GetSize(); ++i) delete regions[i];
    }
    double area() const {
      double sum = 0;
      for (INT_PTR i = 0; i < regions.GetSize(); ++i) {
        double a = 0;
        regions[i]->getArea(a);
        sum += a;
      }
      return sum;
    }
  };
};

TEST_F(RegionsOfEnt, OutlinesBecomeRegionsAndOthersNone) {
  Owned simple;
  ASSERT_EQ(logic().GetRegionsOfEnt(buildArea(rect(0, 0, 3000, 2000)), simple.regions), 1);
  ASSERT_EQ(simple.regions.GetSize(), 1);
  EXPECT_NEAR(simple.area(), 6e6, 1e-6);
  EXPECT_EQ(simple.regions[0]->objectId(), AcDbObjectId());  // not in the drawing

  // A bow tie is no region for the host: each loop it closes is one.
  Owned bowTie;
  AcDbObjectId tie = buildArea(poly({{0, 0, 0}, {2000, 2000, 0}, {2000, 0, 0}, {0, 2000, 0}}, true));
  ASSERT_EQ(logic().GetRegionsOfEnt(tie, bowTie.regions), 1);
  EXPECT_EQ(bowTie.regions.GetSize(), 2);
  EXPECT_NEAR(bowTie.area(), 2e6, 1e-3);

  // Appended behind what the list held.
  ASSERT_EQ(logic().GetRegionsOfEnt(buildArea(rect(0, 0, 1000, 1000)), simple.regions), 1);
  EXPECT_EQ(simple.regions.GetSize(), 2);

  Owned none;
  EXPECT_EQ(logic().GetRegionsOfEnt(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0))), none.regions),
            0);
  EXPECT_EQ(logic().GetRegionsOfEnt(AcDbObjectId(), none.regions), 0);
  EXPECT_EQ(none.regions.GetSize(), 0);
}

// --- Projecting-component area ------------------------------------------------------

class ProjectingArea : public areastest::AreasTest {};

TEST_F(ProjectingArea, EachSectionIsWeightedByItsCoefficient) {
  outerCom(801, AcGePoint3d(0, 0, 0), 1000, 500, 0.5);      // 0.5 m² x 0.5
  outerCom(802, AcGePoint3d(5000, 0, 0), 2000, 1000, 1.0);  // 2 m² x 1
  outerCom(802, AcGePoint3d(9000, 0, 0), 3000, 1000, 0.0);  // counts nothing
  double area = -1;
  logic().CalCTMJ(area);
  EXPECT_NEAR(area, 2.25, 1e-12);
}

TEST_F(ProjectingArea, NothingToMeasureLeavesTheCallersValue) {
  buildArea(rect(0, 0, 1000, 1000));
  double area = 7.5;
  logic().CalCTMJ(area);
  EXPECT_EQ(area, 7.5);
}

TEST_F(ProjectingArea, ACoefficientIsSetOnEveryGivenComponent) {
  AcDbObjectIdArray ids;
  ids.append(outerCom(801, AcGePoint3d(0, 0, 0), 1000, 1000, 1.0));
  ids.append(outerCom(802, AcGePoint3d(5000, 0, 0), 1000, 1000, 1.0));
  AcDbObjectId untouched = outerCom(801, AcGePoint3d(9000, 0, 0), 1000, 1000, 1.0);
  double coef = 0.25;
  logic().Comp_SetOCAreaCoef(ids, coef);
  double area = 0;
  logic().CalCTMJ(area);
  EXPECT_NEAR(area, 0.25 + 0.25 + 1.0, 1e-12);
  (void)untouched;
}

TEST_F(ProjectingArea, AComponentThatDoesNotOpenIsLoggedAndSkipped) {
  AcDbObjectIdArray ids;
  ids.append(outerCom(801, AcGePoint3d(0, 0, 0), 1000, 1000, 1.0));
  ids.append(outerCom(801, AcGePoint3d(5000, 0, 0), 2000, 1000, 1.0));
  CKwAcOuterCom* held = nullptr;
  ASSERT_EQ(acdbOpenObject(held, ids[1], AcDb::kForWrite), Acad::eOk);
  double area = 0;
  logic().CalCTMJ(area);  // what cannot be read is not measured
  double coef = 0.5;
  logic().Comp_SetOCAreaCoef(ids, coef);
  held->close();
  EXPECT_NEAR(area, 1.0, 1e-12);
  EXPECT_TRUE(logHas(L"CCompLogicTarvel::Comp_SetOCAreaCoef函数中，打开第1个实体失败, 错误码： "));
  logic().CalCTMJ(area);
  EXPECT_NEAR(area, 0.5 + 2.0, 1e-12);  // only the first took the coefficient
}

// --- Site-levelling area ------------------------------------------------------------

class SiteLevelling : public areastest::AreasTest {};

TEST_F(SiteLevelling, TheDefaultMarginWidensA10By8BuildingTo168) {
  buildArea(rect(0, 0, 10000, 8000));
  double area = -1;
  logic().CalPZCDMJDefault(area);
  EXPECT_NEAR(area, 14.0 * 12.0, 1e-9);  // mitred corners: no rounding off
  double given = -1;
  logic().CalPZCDMJ(2000.0, given);
  EXPECT_EQ(given, area);
}

// A half disc of radius 6 m: the margin follows the circle round to the
// moved diameter, so the area is the disc of radius 8 m above y = -2 m.
TEST_F(SiteLevelling, TheMarginFollowsAnArcToItsCorner) {
  buildArea(poly({{6000, 0, 1.0}, {-6000, 0, 0}}, true));
  double area = -1;
  logic().CalPZCDMJDefault(area);
  const double R = 8000, h = 2000;
  const double below = R * R * std::acos(h / R) - h * std::sqrt(R * R - h * h);
  EXPECT_NEAR(area, (M_PI * R * R - below) / kM2, 1e-9);
}

TEST_F(SiteLevelling, TheMarginIsUsedAsGiven) {
  struct Case {
    double margin, area;
  };
  const Case cases[] = {{0.0, 80.0}, {1000.0, 12.0 * 10.0}, {500.0, 11.0 * 9.0}, {-1000.0, 8.0 * 6.0}};
  buildArea(rect(0, 0, 10000, 8000));
  for (const Case& c : cases) {
    double area = -1;
    logic().CalPZCDMJ(c.margin, area);
    EXPECT_NEAR(area, c.area, 1e-9) << c.margin;
  }
}

// Kept as the product measures it: each outline by itself, so the widened
// outlines of neighbours that overlap count twice; light wells stay in.
TEST_F(SiteLevelling, NeighboursAreMeasuredEachByItself) {
  buildArea(rect(0, 0, 10000, 8000));
  buildArea(rect(10000, 0, 20000, 8000));
  well(rect(1000, 1000, 3000, 3000));
  double area = -1;
  logic().CalPZCDMJDefault(area);
  EXPECT_NEAR(area, 2 * 168.0, 1e-9);
}

TEST_F(SiteLevelling, NoBuildingAreaLeavesTheCallersValue) {
  wallRing(0, 0, 10000, 8000, 240);  // walls alone make no building area here
  double area = 3.25;
  logic().CalPZCDMJDefault(area);
  EXPECT_EQ(area, 3.25);
  EXPECT_EQ(buildAreas().length(), 0);
}

}  // namespace
