// Building areas at a height from the slabs, and the sample point of an area
// off a line.
#include "areas/AreasTestSupport.h"

#include "geometry/GeArea.h"

namespace {

using areastest::rect;

class SlabRoute : public areastest::AreasTest {
 protected:
  void SetUp() override {
    AreasTest::SetUp();
    ASSERT_TRUE(manager().SetCurComID(comOfType(812)));
  }
  // A slab on the rectangle with a horizontal top.
  AcDbObjectId slab(double x0, double y0, double x1, double y1, double top) {
    auto* ent = new CKwAcBan();
    EXPECT_TRUE(ent->SetBound(rect(x0, y0, x1, y1)));
    EXPECT_TRUE(ent->SetTopBG(top));
    return append(ent);
  }
  // A slab whose top is `top` at x0 and rises `risePerM` per metre along X.
  AcDbObjectId slopedSlab(double x0, double y0, double x1, double y1, double top, double risePerM) {
    auto* ent = new CKwAcBan();
    EXPECT_TRUE(ent->SetBound(rect(x0, y0, x1, y1)));
    EXPECT_TRUE(ent->SetTopPlane(AcGePlane(AcGePoint3d(x0, y0, top), AcGeVector3d(-risePerM / 1000.0, 0, 1))));
    return append(ent);
  }
  std::vector<double> generate(double height) {
    AcDbObjectIdArray ids;
    ids.append(AcDbObjectId());  // replaced, not added to
    const int before = buildAreas().length();
    logic().Comp_GenBuildAreaByBG(height, ids);
    std::vector<double> areas;
    for (int i = 0; i < ids.length(); ++i) areas.push_back(stateOf(ids[i]).area);
    std::sort(areas.begin(), areas.end());
    EXPECT_EQ(static_cast<int>(areas.size()), buildAreas().length() - before);
    return areas;
  }
};

TEST_F(SlabRoute, OnlyWhatLiesAboveTheHeightCounts) {
  struct Case {
    const char* name;
    double height;
    std::vector<double> areas;  // mm², ascending
  };
  // A 10 m x 5 m slab whose top rises from 2000 at x = 0 to 3000 at x = 10000.
  const Case cases[] = {
      {"crossing at x = 5000", 2500, {25e6}},
      {"crossing at x = 2000", 2200, {40e6}},
      {"below the whole slab", 1000, {50e6}},
      {"above the whole slab", 3500, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    slopedSlab(0, 0, 10000, 5000, 2000, 100);
    std::vector<double> got = generate(c.height);
    ASSERT_EQ(got.size(), c.areas.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.areas[i], 1e-2);
  }
}

// A horizontal top never crosses the height: the slab counts whole when its
// top is above it and not at all otherwise (at the height is not above).
TEST_F(SlabRoute, AHorizontalSlabCountsWholeOrNotAtAll) {
  struct Case {
    double top;
    size_t made;
  };
  const Case cases[] = {{3000, 1}, {2000, 0}, {2500, 0}, {2500.001, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    TearDown();
    SetUp();
    slab(0, 0, 10000, 5000, c.top);
    std::vector<double> got = generate(2500);
    ASSERT_EQ(got.size(), c.made);
    if (c.made) {
      EXPECT_NEAR(got[0], 50e6, 1e-2);
    }
  }
}

TEST_F(SlabRoute, NeighbouringPartsAreUnitedAndSmallAreasSkipped) {
  slab(0, 0, 10000, 5000, 3000);
  slopedSlab(10000, 0, 20000, 5000, 3000, -100);  // above 2500 up to x = 15000
  slab(30000, 0, 30099, 100, 3000);                // 9900 mm²: too small
  slab(40000, 0, 40100, 100, 3000);                // exactly 10000 mm²
  std::vector<double> got = generate(2500);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NEAR(got[0], 10000.0, 1e-6);
  EXPECT_NEAR(got[1], 15000.0 * 5000.0, 1e-2);  // the flat slab and the upper half of its neighbour
}

// A slab 10000 x 100 rising 100 per metre from 3000: the cut at 3990 lies at
// x = 9900 up to the rounding of the plane's arithmetic, leaving a piece of
// exactly the minimum area, which counts; a cut a little higher leaves less.
TEST_F(SlabRoute, APieceCutToExactlyTheMinimumAreaCounts) {
  struct Case {
    double height;
    size_t made;
  };
  const Case cases[] = {{3990, 1}, {3989.9, 1}, {3990.01, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    TearDown();
    SetUp();
    slopedSlab(0, 0, 10000, 100, 3000, 100);
    std::vector<double> got = generate(c.height);
    ASSERT_EQ(got.size(), c.made);
    if (c.made) {
      EXPECT_NEAR(got[0], (10000.0 - (c.height - 3000.0) * 10.0) * 100.0, 1e-6);
    }
  }
}

TEST_F(SlabRoute, HiddenSlabsAndOtherAreasAreLeftOut) {
  AcDbObjectId hidden = slab(0, 0, 10000, 5000, 3000);
  moveToLayer(hidden, L"隐藏板");
  turnLayerOff(L"隐藏板");
  buildArea(rect(50000, 0, 60000, 5000));  // an area entity that is no slab
  EXPECT_TRUE(generate(2500).empty());
}

TEST_F(SlabRoute, WithoutACurrentComponentNothingIsMade) {
  slab(0, 0, 10000, 5000, 3000);
  ASSERT_TRUE(manager().SetCurComID(-1));
  EXPECT_TRUE(generate(2500).empty());
}

// --- A point of an area off a line ------------------------------------------------

class PointOffLine : public areastest::AreasTest {};

TEST_F(PointOffLine, TheFirstBorderMiddleNotOnTheLine) {
  // Borders of the square in order: bottom, right, top, left.
  CGeArea square(rect(0, 0, 100, 100));
  struct Case {
    const char* name;
    AcGeLine3d line;
    AcGePoint3d expect;
  };
  const Case cases[] = {
      {"the bottom's line", AcGeLine3d(AcGePoint3d(-50, 0, 0), AcGeVector3d(1, 0, 0)), {100, 50, 0}},
      {"within 1.0 of the bottom's middle", AcGeLine3d(AcGePoint3d(0, 0.5, 0), AcGeVector3d(1, 0, 0)), {100, 50, 0}},
      {"through the bottom's middle", AcGeLine3d(AcGePoint3d(50, 0, 0), AcGeVector3d(0, 1, 0)), {100, 50, 0}},
      {"farther than 1.0", AcGeLine3d(AcGePoint3d(0, 1.5, 0), AcGeVector3d(1, 0, 0)), {50, 0, 0}},
      {"missing the square", AcGeLine3d(AcGePoint3d(0, 500, 0), AcGeVector3d(1, 0, 0)), {50, 0, 0}},
  };
  for (const Case& c : cases) {
    AcGePoint3d got = logic().GetAreaPointOffLine(square, c.line);
    EXPECT_NEAR(got.distanceTo(c.expect), 0.0, 1e-9) << c.name;
  }
  AcGePoint3d none = logic().GetAreaPointOffLine(CGeArea(), AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)));
  EXPECT_EQ(none, AcGePoint3d::kOrigin);
}

}  // namespace
