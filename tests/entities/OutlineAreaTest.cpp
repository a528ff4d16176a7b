// Outlines that enclose nothing are no boundary or section of an entity, and a
// line component's widths must leave its strip a measurable area.
#include <functional>
#include <memory>

#include "EntityTestSupport.h"

using namespace enttest;

namespace {

struct OutlineCase {
  const char* what;
  AcDbPolyline outline;
};

// Flat outlines: every vertex on one straight line, no arc.
std::vector<OutlineCase> flatOutlines() {
  return {
      {"a rectangle whose corners lie on one vertical line", poly({{0, 0, 0}, {0, 0, 0}, {0, 3000, 0}, {0, 3000, 0}}, true)},
      {"a rectangle whose corners lie on one horizontal line",
       poly({{0, 0, 0}, {4000, 0, 0}, {4000, 0, 0}, {0, 0, 0}}, true)},
      {"a path drawn out and back", poly({{0, 0, 0}, {4000, 0, 0}, {2000, 0, 0}}, true)},
      {"coincident vertices", poly({{500, 500, 0}, {500, 500, 0}, {500, 500, 0}}, true)},
      {"a sloped line through points that round off",
       poly({{0, 0, 0}, {1000, 1000.0 / 3.0, 0}, {3000, 1000, 0}, {0.1, 0.1 / 3.0, 0}}, true)},
      {"a vertical line far from the origin", poly({{1e8, 0, 0}, {1e8, 6000, 0}, {1e8, 12000, 0}}, true)},
      {"two vertices and no arc", poly({{0, 0, 0}, {4000, 3000, 0}}, true)},
  };
}

// Outlines that are thin or odd but enclose something.
std::vector<OutlineCase> outlinesWithArea() {
  return {
      {"a sliver 0.01 wide", poly({{0, 0, 0}, {3000, 0, 0}, {3000, 0.01, 0}, {0, 0.01, 0}}, true)},
      {"a sliver 0.5 wide at survey coordinates",
       poly({{1e8, 1e8, 0}, {1e8 + 3000, 1e8, 0}, {1e8 + 3000, 1e8 + 0.5, 0}, {1e8, 1e8 + 0.5, 0}}, true)},
      {"a bow tie, whose signed area is 0", poly({{0, 0, 0}, {2000, 2000, 0}, {2000, 0, 0}, {0, 2000, 0}}, true)},
      {"a circle of two arcs", poly({{100, 0, 1}, {-100, 0, 1}}, true)},
      {"a straight edge closed by an arc", poly({{0, 0, 0.5}, {2000, 0, 0}}, true)},
  };
}

struct SetterCase {
  const char* what;
  std::function<std::unique_ptr<CKwAcEntity>()> make;
  std::function<int(CKwAcEntity&, const AcDbPolyline&)> set;
  std::function<bool(const CKwAcEntity&, AcDbPolyline&)> get;
};

template <class T>
SetterCase boundOf(const char* what) {
  return {what, [] { return std::make_unique<T>(); },
          [](CKwAcEntity& e, const AcDbPolyline& p) { return static_cast<T&>(e).SetBound(p); },
          [](const CKwAcEntity& e, AcDbPolyline& p) { return static_cast<const T&>(e).GetBound(p) != 0; }};
}

template <class T>
SetterCase sectionOf(const char* what) {
  return {what, [] { return std::make_unique<T>(AcGePoint3d(100, 200, 0)); },
          [](CKwAcEntity& e, const AcDbPolyline& p) { return static_cast<T&>(e).SetJmOrigin(p); },
          [](const CKwAcEntity& e, AcDbPolyline& p) { return static_cast<const T&>(e).GetJmOrigin(p) != 0; }};
}

std::vector<SetterCase> setters() {
  return {
      boundOf<CKwAcBuildArea>("a building area's boundary"),
      boundOf<CKwAcSGD>("a segment's boundary"),
      boundOf<CKwAcYtypzs>("a Ytypzs component's boundary"),
      boundOf<CKwAcAreaCom>("an area component's boundary"),
      boundOf<CKwAcWell>("a light well's boundary"),
      boundOf<CKwAcPitOfWell>("a pit's boundary"),
      boundOf<CKwAcBan>("a slab's boundary"),
      sectionOf<CKwAcOuterCom>("a projecting component's section"),
      sectionOf<CKwAcPointCom>("a point component's section"),
      {"a projecting component's placed section", [] { return std::make_unique<CKwAcOuterCom>(AcGePoint3d(0, 0, 0)); },
       [](CKwAcEntity& e, const AcDbPolyline& p) {
         return static_cast<CKwAcOuterCom&>(e).SetJmActual(p, AcGePoint3d(50, 50, 0));
       },
       [](const CKwAcEntity& e, AcDbPolyline& p) { return static_cast<const CKwAcOuterCom&>(e).GetJmActual(p) != 0; }},
  };
}

const AcDbPolyline kSquare = poly({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, true);

}  // namespace

TEST(OutlineArea, EveryOutlineSetterRefusesOutlinesOfNoAreaAndKeepsWhatItHad) {
  for (const SetterCase& s : setters()) {
    SCOPED_TRACE(s.what);
    std::unique_ptr<CKwAcEntity> e = s.make();
    ASSERT_EQ(s.set(*e, kSquare), 1);
    AcDbPolyline before;
    ASSERT_TRUE(s.get(*e, before));
    for (const OutlineCase& o : flatOutlines()) {
      SCOPED_TRACE(o.what);
      EXPECT_EQ(s.set(*e, o.outline), 0);
      AcDbPolyline after;
      ASSERT_TRUE(s.get(*e, after));
      EXPECT_TRUE(samePoly(after, verts(before), true));
    }
    for (const OutlineCase& o : outlinesWithArea()) {
      SCOPED_TRACE(o.what);
      EXPECT_EQ(s.set(*e, o.outline), 1);
    }
  }
}

TEST(OutlineArea, LineComponentsTakeWidthsOnlyWhereTheirStripMeasuresFinite) {
  // 1e305 along 6000 would be 6e308 mm2; along 1000, 1e308 mm2 (finite, and
  // twice it still is: the area's own sum holds twice the area).
  CKwAcRailing railing;
  ASSERT_EQ(railing.SetPolyCent(poly({{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}})), 1);
  EXPECT_EQ(railing.setWidth(1e305), 0);
  EXPECT_DOUBLE_EQ(railing.GetWidth(), 50.0);
  ASSERT_EQ(railing.SetPolyCent(poly({{0, 0, 0}, {1000, 0, 0}})), 1);
  EXPECT_EQ(railing.setWidth(5e304), 1);
  // A longer line is refused while the width would overflow along it.
  EXPECT_EQ(railing.SetPolyCent(poly({{0, 0, 0}, {1e6, 0, 0}})), 0);
  AcDbPolyline cent;
  ASSERT_EQ(railing.GetPolyCent(cent), 1);
  EXPECT_DOUBLE_EQ(cent.length(), 1000.0);

  // A side moved beyond the numbers.
  CKwAcRailing high;
  ASSERT_EQ(high.SetPolyCent(poly({{0, 1e308, 0}, {3000, 1e308, 0}})), 1);
  EXPECT_EQ(high.SetLeftWidth(1e308), 0);
  EXPECT_DOUBLE_EQ(high.GetLeftWidth(), 25.0);
  EXPECT_EQ(high.SetLeftWidth(-1e308), 1);  // the strip then lies about y = 0

  // A closed ring: its outer loop must measure finite too.
  CKwAcYaDing coping;
  ASSERT_EQ(coping.SetPolyCent(kSquare), 1);
  EXPECT_EQ(coping.setWidth(1e300), 0);
  EXPECT_EQ(coping.setWidth(300), 1);

  // Before there is a centre line, any finite width is taken.
  CKwAcLineCom fresh;
  EXPECT_EQ(fresh.setWidth(1e305), 1);
  EXPECT_EQ(fresh.SetPolyCent(poly({{0, 0, 0}, {6000, 0, 0}})), 0);
}
