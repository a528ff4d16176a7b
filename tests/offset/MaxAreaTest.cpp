// The largest region a polyline encloses: the smallest faces or the union of
// what is enclosed, arcs kept exact, and sources that enclose nothing.
#include <cmath>

#include "common/GenCommandTarvel.h"
#include "common/GeoOprator.h"
#include "geometry/AreaOpr.h"
#include "kernel/area/AreaOprFast.h"
#include "offset/OffsetTestSupport.h"

namespace {

using offsettest::hasShape;
using testsupport::V;

double areaOf(const AcDbPolyline& pl) {
  double a = 0.0;
  EXPECT_EQ(pl.getArea(a), Acad::eOk);
  return a;
}

TEST(MaxAreaPoly, LargestRegionOfEitherAnalysis) {
  struct Case {
    const char* name;
    std::vector<V> source;
    bool closed;
    double fastArea;   // the largest smallest face
    double largeArea;  // the largest maximal region
  };
  const Case cases[] = {
      {"square", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, true, 10000, 10000},
      // The path round a square and back across its diagonal: two triangles,
      // or the square they make together.
      {"square with its diagonal", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}, {100, 100, 0}},
       false, 5000, 10000},
      // A closed outline that crosses itself: two lobes meeting at a point.
      {"unequal lobes", {{0, 0, 0}, {300, 100, 0}, {300, 0, 0}, {0, 60, 0}}, true, 9375, 9375},
      {"circle of two half arcs", {{100, 0, 1}, {-100, 0, 1}}, true, M_PI * 1e4, M_PI * 1e4},
      {"open outline closed by its segments", {{0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}, {0, 0, 0}}, false,
       2500, 2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbPolyline src = testsupport::polyline(c.source, c.closed);
    AcDbPolyline fast, large;
    ASSERT_EQ(CPubFunTarvel::Instance()->GetMaxAreaPolyFast(src, fast), 1);
    ASSERT_EQ(CPubFunTarvel::Instance()->GetMaxAreaPolyLarge(src, large), 1);
    EXPECT_TRUE(fast.closed());
    EXPECT_TRUE(large.closed());
    EXPECT_NEAR(areaOf(fast), c.fastArea, 1e-6 * c.fastArea);
    EXPECT_NEAR(areaOf(large), c.largeArea, 1e-6 * c.largeArea);
  }
}

TEST(MaxAreaPoly, ArcsStayExact) {
  const AcDbPolyline src = testsupport::polyline({{0, 0, 0}, {100, 0, 1}, {0, 0, 0}}, false);
  AcDbPolyline out;
  ASSERT_EQ(CPubFunTarvel::Instance()->GetMaxAreaPolyFast(src, out), 1);
  EXPECT_FALSE(out.isOnlyLines());
  EXPECT_NEAR(areaOf(out), M_PI * 50 * 50 / 2, 1e-6);
}

TEST(MaxAreaPoly, OfEqualAreasTheFirstRegionWins) {
  // A bow tie: two lobes of 5000 each.
  const AcDbPolyline src = testsupport::polyline({{0, 0, 0}, {200, 100, 0}, {200, 0, 0}, {0, 100, 0}}, true);
  CArray<CGeBorder> borders;
  AreaOpr::GetBorderFrom(src, borders);
  CArray<CGeArea> faces;
  ASSERT_EQ(CAreaOprFast::AnalyseAreas(borders, faces), 1);
  ASSERT_EQ(faces.GetSize(), 2);
  AcDbPolyline first;
  ASSERT_TRUE(faces[0].GetPoly(first));

  AcDbPolyline out;
  ASSERT_EQ(CPubFunTarvel::Instance()->GetMaxAreaPolyFast(src, out), 1);
  EXPECT_NEAR(areaOf(out), 5000, 1e-6);
  EXPECT_TRUE(hasShape(out, testsupport::verts(first), true));
}

TEST(MaxAreaPoly, NothingEnclosedLeavesTheOutPolylineAsItWas) {
  struct Case {
    const char* name;
    std::vector<V> source;
    bool closed;
  };
  const Case cases[] = {
      {"no vertices", {}, false},
      {"one vertex", {{3, 3, 0}}, true},
      {"open corner", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, false},
      {"closed there and back", {{0, 0, 0}, {100, 0, 0}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbPolyline src = testsupport::polyline(c.source, c.closed);
    for (int smallest : {0, 1}) {
      AcDbPolyline out = testsupport::polyline({{1, 2, 0.5}, {3, 4, 0}}, false);
      EXPECT_EQ(CGeoOprator().GetMaxAreaPoly(src, smallest, out), 0);
      EXPECT_TRUE(hasShape(out, {{1, 2, 0.5}, {3, 4, 0}}, false));
    }
  }
}

TEST(MaxAreaPoly, ReplacesWhateverTheOutPolylineHeld) {
  AcDbPolyline out = testsupport::polyline({{1, 2, 0.5}, {3, 4, 0}, {9, 9, 0}, {7, 1, 0}, {0, 5, 0}}, false);
  out.setWidthsAt(0, 3, 3);
  ASSERT_EQ(CPubFunTarvel::Instance()->GetMaxAreaPolyLarge(testsupport::rect(0, 0, 10, 20), out), 1);
  EXPECT_EQ(out.numVerts(), 4u);
  EXPECT_FALSE(out.hasWidth());
  EXPECT_NEAR(areaOf(out), 200, 1e-9);
}

}  // namespace
