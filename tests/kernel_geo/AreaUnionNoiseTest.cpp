// Union of areas whose shared edges differ by floating-point rounding: the
// areas must come out as one region, with no sliver and no area lost.
#include <cmath>
#include <vector>

#include "GeoTestSupport.h"
#include "arx/planar/Offset.h"
#include "kernel/area/AreaOprFast.h"

using namespace geotest;

namespace {

double totalArea(const CArray<CGeArea>& areas) {
  double a = 0.0;
  for (INT_PTR i = 0; i < areas.GetSize(); ++i) a += areas[i].GetArea();
  return a;
}

// The polygon as an area (outer outline, holes).
CGeArea areaOf(const tarvel_planar::Polygon& p) { return CGeArea::FromPolygon(p, 0.0); }

// A rectangle w × h turned by `angle` about (x, y): coordinates with no exact binary form.
tarvel_planar::Ring turnedRect(double x, double y, double w, double h, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  auto at = [&](double u, double v) { return tarvel_planar::Vertex(x + u * c - v * s, y + u * s + v * c); };
  return {at(0, 0), at(w, 0), at(w, h), at(0, h)};
}

}  // namespace

TEST(AreaOprFastUnionNoise, AreasSharingAnEdgeUpToRoundingAreOneRegion) {
  struct Case {
    const char* what;
    double dx;     // the right square's left edge moved by this
    int regions;   // expected
    double area;   // expected total
  };
  const std::vector<Case> cases = {
      {"a gap of 1e-12", 1e-12, 1, 200.0},
      {"an overlap of 1e-12", -1e-12, 1, 200.0},
      {"a gap of 1e-9 within the tolerance", 1e-9, 1, 200.0},
      {"a real gap stays a gap", 1e-3, 2, 200.0 - 10 * 1e-3},
  };
  for (const Case& c : cases) {
    for (double dy : {0.0, 3.0}) {  // corners meeting, and a vertex on the other's edge
      CArray<CGeArea> in, out;
      in.Add(CGeArea(rect(0, 0, 10, 10)));
      in.Add(CGeArea(rect(10 + c.dx, dy, 20, 10 + dy)));
      ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(in, out, 0), 1) << c.what;
      EXPECT_EQ(out.GetSize(), c.regions) << c.what << " dy " << dy;
      EXPECT_NEAR(totalArea(out), c.area, 1e-6) << c.what << " dy " << dy;
      for (INT_PTR i = 0; i < out.GetSize(); ++i) EXPECT_EQ(out[i].GetHoleCount(), 0) << c.what << " dy " << dy;
    }
  }
}

TEST(AreaOprFastUnionNoise, WallOutlineAndStripBuiltByOffsetAreOneRegion) {
  using namespace tarvel_planar;
  for (double angle : {0.0, kPi / 7, 0.364, 2.248, 3.661}) {
    Ring wall = turnedRect(1234.567, -89.123, 6000.3, 240.7, angle);
    // The strip runs round the wall's outer face: its outer edge is the wall
    // moved out by 50, its inner edge that moved back in, so it lies on the
    // wall's outline only up to rounding.
    Shape grown, back;
    ASSERT_TRUE(offsetClosed(wall, 50.0, grown));
    ASSERT_EQ(grown.size(), 1u);
    ASSERT_TRUE(offsetClosed(grown[0].outer, -50.0, back));
    ASSERT_EQ(back.size(), 1u);
    Polygon strip{grown[0].outer, {back[0].outer}};
    normalize(strip);
    Polygon wallArea{wall, {}};
    normalize(wallArea);

    CArray<CGeArea> in, out;
    in.Add(areaOf(wallArea));
    in.Add(areaOf(strip));
    double sum = area(wallArea) + area(strip);
    ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(in, out, 0), 1) << angle;
    ASSERT_EQ(out.GetSize(), 1) << angle;
    EXPECT_EQ(out[0].GetHoleCount(), 0) << angle;
    EXPECT_EQ(out[0].GetBorderCount(), 4) << angle;  // the strip's outer outline, no notch
    EXPECT_NEAR(out[0].GetArea(), sum, 1e-6 * sum) << angle;
    EXPECT_NEAR(out[0].GetArea(), area(grown[0]), 1e-6 * sum) << angle;

    // A strip along part of one face: its inner corners lie on the wall's
    // edge up to rounding, away from the wall's corners.
    Pt a = wall[1].pt(), b = wall[2].pt();
    Pt n = (b - a).unit().perp() * -1.0;  // out of the wall
    Pt p = a + (b - a) * 0.2, q = a + (b - a) * 0.7;
    Ring face = {Vertex(p.x, p.y), Vertex((p + n * 30.0).x, (p + n * 30.0).y),
                 Vertex((q + n * 30.0).x, (q + n * 30.0).y), Vertex(q.x, q.y)};
    Polygon faceArea{face, {}};
    normalize(faceArea);
    CArray<CGeArea> in2, out2;
    in2.Add(areaOf(wallArea));
    in2.Add(areaOf(faceArea));
    double sum2 = area(wallArea) + area(faceArea);
    ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(in2, out2, 0), 1) << angle;
    ASSERT_EQ(out2.GetSize(), 1) << angle;
    EXPECT_NEAR(out2[0].GetArea(), sum2, 1e-6 * sum2) << angle;
    EXPECT_EQ(out2[0].GetBorderCount(), 8) << angle;  // the wall's corners, the strip's four
  }
}
