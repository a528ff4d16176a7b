// Areas far from the origin: drawings in survey coordinates lie at 1e8 mm and
// beyond, where products of raw coordinates pass 2^53. Every way the platform
// measures an outline must still give the square millimetres of a small one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GeoTestUtil.h"
#include "arx/db/AcDbRegion.h"
#include "arx/planar/Shape.h"
#include "geometry/GeArea.h"
#include "geometry/KwPoly.h"

namespace {

struct Outline {
  const char* name;
  AcDbPolyline (*make)(double o);
  double area;  // counter-clockwise, exact
};

AcDbPolyline smallSquare(double o) { return rectPoly(o + 1, o + 1, o + 4, o + 4); }
// A 3 x 3 square whose bottom side bulges out into a half disc of radius 1.5.
AcDbPolyline bulgedSquare(double o) {
  return poly({{o + 1, o + 1, 1.0}, {o + 4, o + 1, 0}, {o + 4, o + 4, 0}, {o + 1, o + 4, 0}}, true);
}
// An L of 7 mm², vertices not starting at a corner of the box.
AcDbPolyline ell(double o) {
  return poly({{o + 2, o, 0}, {o + 3, o, 0}, {o + 3, o + 3, 0}, {o, o + 3, 0}, {o, o + 1, 0}, {o + 2, o + 1, 0}}, true);
}

const Outline kOutlines[] = {
    {"3 x 3 square", &smallSquare, 9.0},
    {"square with a half-disc side", &bulgedSquare, 9.0 + kPi * 1.5 * 1.5 / 2},
    {"an L", &ell, 7.0},
};

double regionArea(const AcDbPolyline& pl) {
  AcDbVoidPtrArray curves, regions;
  curves.append(const_cast<AcDbPolyline*>(&pl));
  if (AcDbRegion::createFromCurves(curves, regions) != Acad::eOk || regions.length() != 1) {
    for (int i = 0; i < regions.length(); ++i) delete static_cast<AcDbRegion*>(regions[i]);
    return -1.0;
  }
  std::unique_ptr<AcDbRegion> r(static_cast<AcDbRegion*>(regions[0]));
  double a = -1.0;
  r->getArea(a);
  return a;
}

}  // namespace

TEST(FarFromTheOrigin, EveryAreaOfAnOutlineKeepsItsSquareMillimetres) {
  for (double o : {0.0, 1e8, 1e9}) {
    for (const Outline& c : kOutlines) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(o));
      const AcDbPolyline pl = c.make(o);
      double signedArea = 0.0, area = 0.0;
      ASSERT_EQ(pl.getSignedArea(signedArea), Acad::eOk);
      ASSERT_EQ(pl.getArea(area), Acad::eOk);
      EXPECT_NEAR(signedArea, c.area, 1e-6);
      EXPECT_NEAR(area, c.area, 1e-6);
      // The same outline run the other way.
      AcDbPolyline back;
      AcGePoint3dArray pts;
      AcGeDoubleArray bulges;
      ASSERT_TRUE(KwPoly::GetPlPtAndBugle(pl, pts, bulges));
      pts.reverse();
      bulges.reverse();
      AcGeDoubleArray shifted;
      for (int i = 0; i < bulges.length(); ++i) shifted.append(-bulges[(i + 1) % bulges.length()]);
      ASSERT_TRUE(KwPoly::CreatePoly(back, pts, shifted, 1));
      ASSERT_EQ(back.getSignedArea(signedArea), Acad::eOk);
      EXPECT_NEAR(signedArea, -c.area, 1e-6);
      // As a curve, a region and an area of the geometry library.
      double curveArea = -1.0;
      ASSERT_EQ(pl.AcDbCurve::getArea(curveArea), Acad::eOk);
      EXPECT_NEAR(curveArea, c.area, 1e-6);
      EXPECT_NEAR(regionArea(pl), c.area, 1e-5);
      CGeArea ge;
      ASSERT_TRUE(ge.ResignFrom(pl));
      EXPECT_NEAR(ge.GetArea(), c.area, 1e-6);
    }
  }
}
