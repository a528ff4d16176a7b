// CAreaOprFast: closed areas from lines, unions of areas, slicing, splitting
// and the relation of two areas. Expected areas are exact values of cases
// built to have them.
#include <cmath>
#include <functional>

#include "GeoTestSupport.h"
#include "geometry/AreaOpr.h"
#include "kernel/area/AreaOprFast.h"

using namespace geotest;

namespace {
// Checks CAreaOprFast on figures whose areas can be worked out by hand. Borders, entity ids, areas
// or polylines go in and areas come out in an array. Analysing, slicing and splitting return 1
// when they ran, even with an empty result, and 0 for the refused inputs tested here, which leave
// the array as it was. Results are mostly compared as sorted area values; order is tested only
// where slicing and splitting give it a meaning. The last test chains SplitArea and
// GetAreaRelation over two cutters.
constexpr double kPi = 3.14159265358979323846;

CGeArea areaOf(const AcDbPolyline& pl) { return CGeArea(pl); }
CGeArea square(double x0, double y0, double size) { return areaOf(rect(x0, y0, x0 + size, y0 + size)); }

// Flattens the outlines into one list of single edges, so the functions under test get no hint
// which edges belong together. An open polyline adds just its own segments, which is how loose
// lines come in.
CArray<CGeBorder> bordersOf(std::initializer_list<AcDbPolyline> outlines) {
  CArray<CGeBorder> all;
  for (const AcDbPolyline& pl : outlines) {
    CArray<CGeBorder> own;
    AreaOpr::GetBorderFrom(pl, own);
    all.Append(own);
  }
  return all;
}

// Sorted, so that results can be compared whatever order the areas were found in.
std::vector<double> areasOf(const CArray<CGeArea>& areas) {
  std::vector<double> out;
  for (INT_PTR i = 0; i < areas.GetSize(); ++i) out.push_back(areas[i].GetArea());
  std::sort(out.begin(), out.end());
  return out;
}

::testing::AssertionResult sameAreas(const CArray<CGeArea>& got, std::vector<double> expect, double tol = 1e-6) {
  std::vector<double> a = areasOf(got);
  std::sort(expect.begin(), expect.end());
  std::string text;
  for (double v : a) text += " " + std::to_string(v);
  if (a.size() != expect.size()) return ::testing::AssertionFailure() << "areas:" << text;
  // The tolerance is absolute for areas up to 1 and relative above: 100 may be off by 1e-4, 75e6
  // by 75.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - expect[i]) > tol * std::max(1.0, std::fabs(expect[i])))
      return ::testing::AssertionFailure() << "areas:" << text;
  return ::testing::AssertionSuccess();
}
}  // namespace

// --- Closed areas from lines ---------------------------------------------------------

TEST(AreaOprFastLines, OverlappingSquaresMergeIntoOneRegion) {
  CArray<CGeBorder> borders = bordersOf({rect(0, 0, 10, 10), rect(5, 5, 15, 15)});
  CArray<CGeArea> large;
  ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(borders, large, 0), 1);
  ASSERT_EQ(large.GetSize(), 1);
  EXPECT_NEAR(large[0].GetArea(), 175.0, 1e-9);
  EXPECT_EQ(large[0].GetHoleCount(), 0);
  // The region's outline is the eight-cornered union, every point of both squares inside.
  for (AcGePoint3d p : {AcGePoint3d(1, 1, 0), AcGePoint3d(14, 14, 0), AcGePoint3d(7, 7, 0)})
    EXPECT_EQ(large[0].IsPtIn(p), 1);
  EXPECT_EQ(large[0].IsPtIn(AcGePoint3d(12, 2, 0)), 0);
  // The lines inside the region are gone and the crossings (10,5) and (5,10) have become corners:
  // three corners of each square and these two make eight.
  EXPECT_EQ(large[0].GetBorderCount(), 8);

  // The smallest areas: the two squares less their overlap, and the overlap.
  CArray<CGeArea> faces;
  ASSERT_EQ(CAreaOprFast::AnalyseAreas(borders, faces, 0), 1);
  EXPECT_TRUE(sameAreas(faces, {75, 25, 75}));
}

// Far from the origin (a site 400 km out, in millimetres) the end-snapping grid
// works with huge cell numbers; the areas found must be the same as near it.
TEST(AreaOprFastLines, FarFromTheOriginTheSameAreasAreFound) {
  // The figure keeps its size and only its place changes, so each round expects the same numbers:
  // the overlap is 5000 x 5000 = 25e6 and each square keeps 1e8 - 25e6 = 75e6.
  for (double origin : {0.0, 4.0e8, -4.0e8}) {
    CArray<CGeBorder> borders =
        bordersOf({rect(origin, origin, origin + 10000, origin + 10000),
                   rect(origin + 5000, origin + 5000, origin + 15000, origin + 15000)});
    CArray<CGeArea> faces;
    ASSERT_EQ(CAreaOprFast::AnalyseAreas(borders, faces, 0), 1) << origin;
    EXPECT_TRUE(sameAreas(faces, {75e6, 25e6, 75e6})) << origin;
  }
}

TEST(AreaOprFastLines, FacesIslandsArcsAndLooseLines) {
  // One set of borders read three ways. For the island, kept holes give the ring 100 - 16 = 84 and
  // the island 16; filled holes give 100 and 16, so the areas then overlap; the large form gives
  // only the outer 100.
  struct Case {
    const char* what;
    CArray<CGeBorder> borders;
    std::vector<double> faces;       // AnalyseAreas, holes kept
    std::vector<double> filled;      // AnalyseAreas, holes filled
    std::vector<double> large;       // AnalyseAreas_Large
  };
  // A bulge of 1 is a half circle, so two such edges make a full disc of radius 100; each half is
  // pi * 100 * 100 / 2 = pi * 5000.
  CArray<CGeBorder> diameter = bordersOf({poly({{100, 0, 1}, {-100, 0, 1}}, true), poly({{-100, 0, 0}, {100, 0, 0}})});
  CArray<CGeBorder> dangling = bordersOf({rect(0, 0, 10, 10), poly({{10, 5, 0}, {30, 5, 0}}), poly({{50, 50, 0}, {60, 60, 0}})});
  CArray<CGeBorder> apart = bordersOf({rect(0, 0, 10, 10), rect(20, 0, 25, 4)});
  CArray<CGeBorder> chain = bordersOf({poly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}})});
  // A square drawn as four separate lines whose ends miss each other by far less than 1e-6.
  CArray<CGeBorder> loose;
  // Without end snapping these four lines would form an open chain and give no area.
  loose.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  loose.Add(CGeBorder(AcGePoint3d(10, 1e-9, 0), AcGePoint3d(10, 10, 0)));
  loose.Add(CGeBorder(AcGePoint3d(10, 10 + 1e-9, 0), AcGePoint3d(0, 10, 0)));
  loose.Add(CGeBorder(AcGePoint3d(1e-9, 10, 0), AcGePoint3d(0, 0, 0)));
  // A square split by a line that stops just short of its top edge.
  CArray<CGeBorder> tee = bordersOf({rect(0, 0, 10, 10)});
  // The gap of 1e-8 lies in the middle of the top edge, so the line's end has to snap to a segment
  // and not just to another end point.
  tee.Add(CGeBorder(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 10 - 1e-8, 0)));
  const std::vector<Case> cases = {
      {"a line just short of the edge still splits", tee, {50, 50}, {50, 50}, {100}},
      {"island in a square", bordersOf({rect(0, 0, 10, 10), rect(3, 3, 7, 7)}), {84, 16}, {100, 16}, {100}},
      {"disc cut by its diameter: exact half discs", diameter, {kPi * 5000, kPi * 5000}, {kPi * 5000, kPi * 5000},
       {kPi * 10000}},
      {"dangling and stray lines close nothing", dangling, {100}, {100}, {100}},
      {"separate squares", apart, {100, 20}, {100, 20}, {100, 20}},
      {"an open chain encloses nothing", chain, {}, {}, {}},
      {"ends within the snap close the square", loose, {100}, {100}, {100}},
      {"no borders", CArray<CGeBorder>(), {}, {}, {}},
  };
  for (const Case& c : cases) {
    CArray<CGeArea> faces, filled, large;
    faces.Add(square(0, 0, 1));  // outputs are replaced
    ASSERT_EQ(CAreaOprFast::AnalyseAreas(c.borders, faces, 0), 1) << c.what;
    ASSERT_EQ(CAreaOprFast::AnalyseAreas(c.borders, filled, 1), 1) << c.what;
    ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(c.borders, large, 0), 1) << c.what;
    EXPECT_TRUE(sameAreas(faces, c.faces)) << c.what;
    EXPECT_TRUE(sameAreas(filled, c.filled)) << c.what;
    EXPECT_TRUE(sameAreas(large, c.large)) << c.what;
    for (INT_PTR i = 0; i < filled.GetSize(); ++i) EXPECT_EQ(filled[i].GetHoleCount(), 0) << c.what;
  }
}

TEST(AreaOprFastLines, ManyOverlappingSquaresOneRegion) {
  // A 40 x 40 grid of squares of side 15 on a pitch of 10: one region of 405 x 405.
  CArray<CGeBorder> borders;
  // Neighbours overlap by 15 - 10 = 5, so the grid has no gaps, and the last square ends at 39 *
  // 10 + 15 = 405. The 1600 squares give 6400 edges whose crossings inside the region must leave
  // no trace.
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) {
      CArray<CGeBorder> own;
      AreaOpr::GetBorderFrom(rect(i * 10, j * 10, i * 10 + 15, j * 10 + 15), own);
      borders.Append(own);
    }
  CArray<CGeArea> large;
  ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(borders, large, 0), 1);
  ASSERT_EQ(large.GetSize(), 1);
  EXPECT_NEAR(large[0].GetArea(), 405.0 * 405.0, 1e-6);
}

class AreaOprFastIds : public DrawingTest {};

TEST_F(AreaOprFastIds, AreasOfEntitiesInTheDrawing) {
  AcDbObjectIdArray ids;
  // The two rectangles share x from 1000 to 2000, which makes three faces of 1000 x 1000 and a
  // union of 3000 x 1000. The third entity lies apart and is of another class, yet its outline of
  // 1000 x 500 counts just the same.
  ids.append(append(new AcDbPolyline(rect(0, 0, 2000, 1000))));
  ids.append(append(new AcDbPolyline(rect(1000, 0, 3000, 1000))));
  ids.append(appendAreaEnt<CKwAcMtjc>(rect(5000, 0, 6000, 500)));
  ids.append(AcDbObjectId());  // passed over
  CArray<CGeArea> faces, large;
  ASSERT_EQ(CAreaOprFast::AnalyseAreas(ids, faces, 0), 1);
  EXPECT_TRUE(sameAreas(faces, {1e6, 1e6, 1e6, 5e5}));
  ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(ids, large, 0), 1);
  EXPECT_TRUE(sameAreas(large, {3e6, 5e5}));
}

// --- Union of areas ----------------------------------------------------------------

TEST(AreaOprFastUnion, UnionOfAreasAsMaximalRegions) {
  // 100 x 100 less a hole of 20 x 20 leaves 9600. The square from 30 to 70 used below covers the
  // whole hole, so that union is the full 10000.
  CGeArea holed = square(0, 0, 100);
  ASSERT_TRUE(holed.AddHole(rect(40, 40, 60, 60)));
  // The edges y = x / 2 and y = 2 - x / 3 cross at (2.4, 1.2). The left triangle has 2 * 2.4 / 2 =
  // 2.4 and the right one 3 * 3.6 / 2 = 5.4; added with their opposite signs they would give only
  // 3.
  AcDbPolyline bowtie = poly({{0, 0, 0}, {6, 3, 0}, {6, 0, 0}, {0, 2, 0}}, true);
  struct Case {
    const char* what;
    std::vector<CGeArea> inputs;
    std::vector<double> areas;
    int holes;  // in all results together
  };
  const std::vector<Case> cases = {
      {"two overlapping squares", {square(0, 0, 10), square(5, 5, 10)}, {175}, 0},
      {"squares sharing an edge", {square(0, 0, 10), square(10, 0, 10)}, {200}, 0},
      {"disjoint squares", {square(0, 0, 10), square(20, 0, 10)}, {100, 100}, 0},
      {"a hole nobody covers stays", {holed, square(200, 0, 10)}, {9600, 100}, 1},
      {"a hole another input covers is filled", {holed, square(30, 30, 40)}, {10000}, 0},
      {"a crossing outline counts as what it encloses", {areaOf(bowtie)}, {2.4, 5.4}, 0},
      {"empty inputs", {CGeArea()}, {}, 0},
  };
  for (const Case& c : cases) {
    CArray<CGeArea> in, out;
    for (const CGeArea& a : c.inputs) in.Add(a);
    ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(in, out, 0), 1) << c.what;
    EXPECT_TRUE(sameAreas(out, c.areas)) << c.what;
    int holes = 0;
    for (INT_PTR i = 0; i < out.GetSize(); ++i) holes += out[i].GetHoleCount();
    EXPECT_EQ(holes, c.holes) << c.what;
  }
  CArray<CGeArea> in, out;
  in.Add(holed);
  ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(in, out, 1), 1);
  EXPECT_TRUE(sameAreas(out, {10000}));
}

// --- Slicing -------------------------------------------------------------------------

TEST(AreaOprFastSlice, PiecesLeftOfTheLineFirst) {
  struct Case {
    const char* what;
    CGeArea area;
    AcGePoint3d point;
    AcGeVector3d dir;
    std::vector<double> pieces;  // in order
  };
  // Left is meant looking along the direction: upwards at x = 3 the left piece is 3 * 4 = 12,
  // downwards it is 7 * 4 = 28. A line that misses returns the whole area as a single piece. The U
  // cut at y = 20 gives two arm tips of 10 x 10 and the rest, 30 * 10 + 2 * 10 * 10 = 500.
  const std::vector<Case> cases = {
      {"vertical cut", areaOf(rect(0, 0, 10, 4)), AcGePoint3d(3, 0, 0), AcGeVector3d(0, 1, 0), {12, 28}},
      {"the same line run downwards", areaOf(rect(0, 0, 10, 4)), AcGePoint3d(3, 0, 0), AcGeVector3d(0, -1, 0), {28, 12}},
      {"diagonal through a square", square(0, 0, 10), AcGePoint3d(0, 0, 0), AcGeVector3d(1, 1, 0), {50, 50}},
      {"a line that misses", square(0, 0, 10), AcGePoint3d(0, 20, 0), AcGeVector3d(1, 0, 0), {100}},
      {"a disc through its centre", areaOf(poly({{100, 0, 1}, {-100, 0, 1}}, true)), AcGePoint3d(0, 0, 0),
       AcGeVector3d(0, 1, 0), {kPi * 5000, kPi * 5000}},
      {"a U cut across both arms",
       areaOf(poly({{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {20, 30, 0}, {20, 10, 0}, {10, 10, 0}, {10, 30, 0}, {0, 30, 0}},
                   true)),
       AcGePoint3d(0, 20, 0), AcGeVector3d(1, 0, 0), {100, 100, 500}},
  };
  for (const Case& c : cases) {
    CArray<CGeArea> pieces;
    ASSERT_EQ(CAreaOprFast::SliceArea(c.area, c.point, c.dir, pieces), 1) << c.what;
    ASSERT_EQ(pieces.GetSize(), static_cast<INT_PTR>(c.pieces.size())) << c.what;
    double total = 0.0;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) total += pieces[i].GetArea();
    EXPECT_NEAR(total, c.area.GetArea(), 1e-6) << c.what;
    // Order is compared for two pieces, one on each side; other counts are compared as sorted
    // areas.
    if (c.pieces.size() == 2) {
      EXPECT_NEAR(pieces[0].GetArea(), c.pieces[0], 1e-6) << c.what;
      EXPECT_NEAR(pieces[1].GetArea(), c.pieces[1], 1e-6) << c.what;
    } else {
      EXPECT_TRUE(sameAreas(pieces, c.pieces)) << c.what;
    }
  }
  CArray<CGeArea> untouched;
  untouched.Add(square(0, 0, 1));
  // A direction along z has no part in the plane and so gives no cutting line. This and the empty
  // area are refused with 0, and the array keeps its one entry.
  EXPECT_EQ(CAreaOprFast::SliceArea(square(0, 0, 10), AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), untouched), 0);
  EXPECT_EQ(CAreaOprFast::SliceArea(CGeArea(), AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), untouched), 0);
  EXPECT_EQ(untouched.GetSize(), 1);
}

// --- Splitting -------------------------------------------------------------------------

TEST(AreaOprFastSplit, CutOutOrSplitKeepingBothSides) {
  AcDbPolyline band = rect(40, -10, 60, 110);      // across the square
  AcDbPolyline corner = rect(-10, -10, 20, 20);    // over one corner
  AcDbPolyline touching = rect(100, 0, 120, 100);  // shares the right edge only
  AcDbPolyline cover = rect(-1, -1, 101, 101);
  AcDbPolyline* none = nullptr;
  struct Case {
    const char* what;
    std::vector<AcDbPolyline*> cutters;
    std::vector<double> flag0;     // what is left
    std::vector<double> inside;    // flag 1: the pieces inside come first
    std::vector<double> outside;   // then those outside
  };
  // The band leaves 40 x 100 on each side and holds 20 x 100 inside; the corner cutter takes 20 x
  // 20 = 400 off the left piece. Cutters work as a union, so the band given twice changes nothing.
  // Touching along an edge cuts nothing off, and full cover leaves an empty result that still
  // returns 1.
  const std::vector<Case> cases = {
      {"a band across", {&band}, {4000, 4000}, {2000}, {4000, 4000}},
      {"a band and a corner", {&band, &corner}, {4000 - 400, 4000}, {2000, 400}, {3600, 4000}},
      {"overlapping cutters count once", {&band, &band}, {4000, 4000}, {2000}, {4000, 4000}},
      {"a cutter that only touches", {&touching}, {10000}, {}, {10000}},
      {"a cutter that covers everything", {&cover}, {}, {10000}, {}},
      {"no cutters, and null ones", {none}, {10000}, {}, {10000}},
  };
  const AcDbPolyline sq = rect(0, 0, 100, 100);
  for (const Case& c : cases) {
    CArray<AcDbPolyline*> cutters;
    for (AcDbPolyline* p : c.cutters) cutters.Add(p);
    CArray<CGeArea> left, both;
    ASSERT_EQ(CAreaOprFast::SplitArea(sq, cutters, left, 0), 1) << c.what;
    EXPECT_TRUE(sameAreas(left, c.flag0)) << c.what;
    ASSERT_EQ(CAreaOprFast::SplitArea(areaOf(sq), cutters, both, 1), 1) << c.what;
    ASSERT_EQ(both.GetSize(), static_cast<INT_PTR>(c.inside.size() + c.outside.size())) << c.what;
    CArray<CGeArea> in, out;
    for (INT_PTR i = 0; i < both.GetSize(); ++i) (i < static_cast<INT_PTR>(c.inside.size()) ? in : out).Add(both[i]);
    EXPECT_TRUE(sameAreas(in, c.inside)) << c.what;
    EXPECT_TRUE(sameAreas(out, c.outside)) << c.what;
  }

  // The area forms of the cutters give the same answers.
  CArray<CGeArea> areaCutters, res;
  areaCutters.Add(areaOf(band));
  ASSERT_EQ(CAreaOprFast::SplitArea(sq, areaCutters, res, 1), 1);
  EXPECT_TRUE(sameAreas(res, {2000, 4000, 4000}));
  // Reuses res, which held three areas; two afterwards show that it was replaced, and the refusal
  // below has to leave these two.
  ASSERT_EQ(CAreaOprFast::SplitArea(areaOf(sq), areaCutters, res, 0), 1);
  EXPECT_TRUE(sameAreas(res, {4000, 4000}));
  // An area that is none is refused, the output kept.
  CArray<AcDbPolyline*> cut;
  cut.Add(&band);
  EXPECT_EQ(CAreaOprFast::SplitArea(AcDbPolyline(), cut, res, 0), 0);
  EXPECT_EQ(res.GetSize(), 2);
}

// --- Relations ------------------------------------------------------------------------

TEST(AreaOprFastRelation, CodesOfHowTwoAreasLie) {
  struct Case {
    const char* what;
    AcDbPolyline a, b;
    double tol;
    int code;
  };
  // Sticking out by 0.5 still counts as inside at tolerance 1.0, and an overlap strip 0.5 wide
  // counts as none at 1.0 but as overlap at 0.01. Equal areas give kRelInside, so that code wins
  // over kRelContains. The bulge of -1 bends the right edge inwards as a half circle of radius 50
  // about (100,50), and b lies wholly in that bite.
  const std::vector<Case> cases = {
      {"a inside b", rect(10, 10, 20, 20), rect(0, 0, 100, 100), 1.0, CAreaOprFast::kRelInside},
      {"equal areas", rect(0, 0, 100, 100), rect(0, 0, 100, 100), 1.0, CAreaOprFast::kRelInside},
      {"inside within the tolerance", rect(0, 0, 100.5, 100), rect(0, 0, 100, 100), 1.0, CAreaOprFast::kRelInside},
      {"b inside a", rect(0, 0, 100, 100), rect(10, 10, 20, 20), 1.0, CAreaOprFast::kRelContains},
      {"overlapping", rect(0, 0, 100, 100), rect(50, 50, 150, 150), 1.0, CAreaOprFast::kRelOverlap},
      {"apart", rect(0, 0, 100, 100), rect(200, 0, 300, 100), 1.0, CAreaOprFast::kRelApart},
      {"sharing an edge", rect(0, 0, 100, 100), rect(100, 0, 200, 100), 1.0, CAreaOprFast::kRelApart},
      {"a sliver thinner than twice the tolerance", rect(0, 0, 100, 100), rect(99.5, 0, 200, 100), 1.0,
       CAreaOprFast::kRelApart},
      {"the same sliver with a small tolerance", rect(0, 0, 100, 100), rect(99.5, 0, 200, 100), 0.01,
       CAreaOprFast::kRelOverlap},
      {"an arc's bite keeps b out", poly({{0, 0, 0}, {100, 0, -1}, {100, 100, 0}, {0, 100, 0}}, true),
       rect(80, 40, 95, 60), 1.0, CAreaOprFast::kRelApart},
      {"no area", AcDbPolyline(), rect(0, 0, 1, 1), 1.0, CAreaOprFast::kRelNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CAreaOprFast::GetAreaRelation(c.a, c.b, c.tol), c.code) << c.what;
    EXPECT_EQ(CAreaOprFast::GetAreaRelation(areaOf(c.a), areaOf(c.b), c.tol), c.code) << c.what;
  }
}

TEST(AreaOprFastRelation, PitSplitByRaftsOfTwoLevelsKeepsThePiecesOnRafts) {
  // A pit across two rafts at different tops and a strip between them: split by
  // each raft in turn, the pieces off every raft are dropped by the rule
  // "3 keeps, 2 marks for dropping".
  AcDbPolyline pit = rect(0, 0, 300, 100);
  AcDbPolyline raftA = rect(-50, -50, 100, 150), raftB = rect(200, -50, 400, 150);
  std::vector<AcDbPolyline*> rafts = {&raftA, &raftB};
  CArray<CGeArea> pieces;
  pieces.Add(areaOf(pit));
  for (AcDbPolyline* raft : rafts) {
    CArray<AcDbPolyline*> group;
    group.Add(raft);
    // Several parts mean that the raft divides the piece. They are added at the end and the loop
    // stops there, so no index of the changed array is used again. After raft A the pieces span x
    // 0 to 100 and 100 to 300; after raft B they span 0 to 100, 200 to 300 and 100 to 200.
    for (INT_PTR i = pieces.GetSize() - 1; i >= 0; --i) {
      CArray<CGeArea> parts;
      ASSERT_EQ(CAreaOprFast::SplitArea(pieces[i], group, parts, 1), 1);
      if (parts.GetSize() > 1) {
        pieces.RemoveAt(i);
        pieces.Append(parts);
        break;
      }
    }
  }
  ASSERT_EQ(pieces.GetSize(), 3);
  std::vector<double> kept;
  // Lying inside one raft is enough to keep a piece and ends the search, undoing an earlier mark.
  // The piece from 0 to 100 is apart from raft B, which marks it, and then inside raft A, which
  // clears the mark. The piece from 100 to 200 only shares an edge with each raft and is dropped.
  for (INT_PTR i = pieces.GetSize() - 1; i >= 0; --i) {
    bool drop = false;
    for (int r = 1; r >= 0; --r) {
      int rel = CAreaOprFast::GetAreaRelation(pieces[i], areaOf(*rafts[r]));
      if (rel == CAreaOprFast::kRelInside) {
        drop = false;
        break;
      }
      if (rel == CAreaOprFast::kRelApart) drop = true;
    }
    if (!drop) kept.push_back(pieces[i].GetArea());
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<double>{10000, 10000}));
}
