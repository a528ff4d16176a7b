// Segments generated along post-cast strips: the band around each strip, the
// footprint the components make, which pieces become segments and which
// entities never count.
#include <algorithm>

#include "areas/AreasTestSupport.h"
#include "geometry/GeArea.h"
#include "operations/TarvelSGD.h"
#include "siblings/WallExport.h"

namespace {

using areastest::rect;
using enttest::poly;

struct Box {
  double x0, y0, x1, y1;
};

class AutoSegment : public areastest::AreasTest {
 protected:
  void SetUp() override {
    areastest::AreasTest::SetUp();
    ASSERT_TRUE(manager().SetCurComID(comOfType(818)));
  }

  template <class T>
  AcDbObjectId area(short comType, const AcDbPolyline& outline) {
    auto* ent = new T();
    EXPECT_TRUE(ent->SetComId(comOfType(comType)));
    EXPECT_TRUE(ent->SetBound(outline));
    return append(ent);
  }
  AcDbObjectId slab(const Box& b) {
    auto* ent = new CKwAcBan();
    EXPECT_TRUE(ent->SetBound(rect(b.x0, b.y0, b.x1, b.y1)));
    return append(ent);
  }
  AcDbObjectId strip(const std::vector<enttest::V>& centre, double width) {
    auto* ent = new CKwAcHJD();
    EXPECT_TRUE(ent->SetComId(comOfType(809)));
    EXPECT_TRUE(ent->SetPolyCent(poly(centre, false)));
    EXPECT_TRUE(ent->setWidth(width));
    EXPECT_TRUE(ent->SetLeftWidth(width / 2));
    return append(ent);
  }

  static Box extentsOf(const AcDbPolyline& p) {
    CGeArea a(p);
    AcGePoint3d lo, hi;
    EXPECT_TRUE(a.GetExtents(lo, hi));
    return {lo.x, lo.y, hi.x, hi.y};
  }
  // The generated segments' extents, left to right.
  std::vector<Box> generate(AcDbObjectIdArray& made) {
    logic().Comp_AutoBuildSGD(made);
    std::vector<Box> boxes;
    for (int i = 0; i < made.length(); ++i) {
      CKwAcSGD* sgd = nullptr;
      EXPECT_EQ(acdbOpenObject(sgd, made[i], AcDb::kForRead), Acad::eOk);
      if (!sgd) continue;
      AcDbPolyline bound;
      sgd->GetBound(bound);
      EXPECT_EQ(sgd->GetComId(), comOfType(818));
      sgd->close();
      boxes.push_back(extentsOf(bound));
    }
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
    return boxes;
  }
  static void expectBox(const Box& got, const Box& want, const char* what) {
    EXPECT_NEAR(got.x0, want.x0, 1e-3) << what;
    EXPECT_NEAR(got.y0, want.y0, 1e-3) << what;
    EXPECT_NEAR(got.x1, want.x1, 1e-3) << what;
    EXPECT_NEAR(got.y1, want.y1, 1e-3) << what;
  }
};

TEST_F(AutoSegment, BandReaches500BeyondEachEndAndIsAsWideAsTheStrip) {
  AcDbObjectIdArray strips;
  strips.append(strip({{6000, 0, 0}, {6000, 6000, 0}}, 800));
  // An L-shaped strip: the overhang follows the first and the last segment.
  strips.append(strip({{0, 10000, 0}, {4000, 10000, 0}, {4000, 14000, 0}}, 400));
  CArray<AcDbPolyline*> bands;
  logic().GetHJDBandPolys(strips, bands);
  ASSERT_EQ(bands.GetSize(), 2);
  expectBox(extentsOf(*bands[0]), {5600, -500, 6400, 6500}, "straight");
  EXPECT_NEAR(CGeArea(*bands[0]).GetArea(), 800.0 * 7000.0, 1e-3);
  expectBox(extentsOf(*bands[1]), {-500, 9800, 4200, 14500}, "L");
  EXPECT_NEAR(CGeArea(*bands[1]).GetArea(), 4700.0 * 400.0 + 400.0 * 4300.0, 1e-3);
  for (INT_PTR i = 0; i < bands.GetSize(); ++i) delete bands[i];
}

TEST_F(AutoSegment, ABandReachesPastAStripThatEndsInAnArc) {
  // East along a line, then a half circle round to (4000, 2000), heading west at its end.
  AcDbObjectIdArray strips;
  strips.append(strip({{0, 0, 0}, {4000, 0, 1}, {4000, 2000, 0}}, 400));
  CArray<AcDbPolyline*> bands;
  logic().GetHJDBandPolys(strips, bands);
  ASSERT_EQ(bands.GetSize(), 1);
  CGeArea band(*bands[0]);
  delete bands[0];
  EXPECT_EQ(band.IsPtIn(AcGePoint3d(-400, 0, 0)), 1) << "500 before the start";
  EXPECT_EQ(band.IsPtIn(AcGePoint3d(3600, 2000, 0)), 1) << "beyond the end, westward";
  EXPECT_EQ(band.IsPtIn(AcGePoint3d(4400, 2000, 0)), 0) << "not eastward";
}

TEST_F(AutoSegment, TheFootprintIsCutAlongTheStripAndEachPieceNextToTheBandBecomesASegment) {
  slab({0, 0, 12000, 6000});
  strip({{6000, 0, 0}, {6000, 6000, 0}}, 800);
  AcDbObjectIdArray made;
  std::vector<Box> got = generate(made);
  ASSERT_EQ(got.size(), 2u);
  expectBox(got[0], {0, 0, 5600, 6000}, "left");
  expectBox(got[1], {6400, 0, 12000, 6000}, "right");
  EXPECT_EQ(countOf(CKwAcSGD::desc()), 2);
}

TEST_F(AutoSegment, ComponentsInsideAnAreaEntityAddNothingAndOnesStickingOutWidenTheFootprint) {
  slab({0, 0, 12000, 6000});
  strip({{6000, 0, 0}, {6000, 6000, 0}}, 800);
  // Within 1.0 of the slab: the segment keeps the slab's edge.
  append(new CKwAcWall(AcGePoint3d(-0.5, 1000, 0), AcGePoint3d(3000, 1000, 0), 200));
  append(new CKwAcWall(AcGePoint3d(11000, 3000, 0), AcGePoint3d(14000, 3000, 0), 200));  // sticks out
  AcDbObjectIdArray made;
  std::vector<Box> got = generate(made);
  ASSERT_EQ(got.size(), 2u);
  expectBox(got[0], {0, 0, 5600, 6000}, "left, not widened by the covered wall");
  expectBox(got[1], {6400, 0, 14000, 6000}, "right, widened by the wall");
}

TEST_F(AutoSegment, LeftOutClassesNeverShapeTheFootprint) {
  slab({0, 0, 12000, 6000});
  strip({{6000, 0, 0}, {6000, 6000, 0}}, 800);
  // Each reaches beyond the slab; none may widen a segment.
  area<CKwAcBuildArea>(812, rect(-3000, -3000, 15000, 9000));
  {
    auto* room = new CKwAcRoom();
    EXPECT_TRUE(room->SetBound(rect(11000, 1000, 16000, 2000)));
    append(room);
    auto* roof = new CKwAcRoof();
    EXPECT_TRUE(roof->SetBound(rect(-4000, 0, 0, 6000)));
    append(roof);
    auto* ceiling = new CKwAcCeiling();
    EXPECT_TRUE(ceiling->SetBound(rect(0, 6000, 12000, 8000)));
    append(ceiling);
    auto* floorEnt = new CKwAcFloor();
    EXPECT_TRUE(floorEnt->SetBound(rect(0, -2000, 12000, 0)));
    append(floorEnt);
  }
  // An older segment of another category elsewhere: no shape, no repeat.
  AcDbObjectId older;
  int otherSgd = -1;
  ASSERT_TRUE(CAccessProject_ComponentsTable().InsertGJ(818, manager().GetCurFloorID(), L"SGD2", otherSgd));
  ASSERT_EQ(CComponentsContainer::SetComAttribute(otherSgd, L"SGDLB", L"装饰工程"), 1);
  AcDbPolyline elsewhere = rect(20000, 0, 30000, 6000);
  ASSERT_EQ(logic().CreateSGD(otherSgd, elsewhere, older), RTNORM);
  AcDbObjectIdArray made;
  std::vector<Box> got = generate(made);
  ASSERT_EQ(got.size(), 2u);
  expectBox(got[0], {0, 0, 5600, 6000}, "left");
  expectBox(got[1], {6400, 0, 12000, 6000}, "right");
}

TEST_F(AutoSegment, WallsJoinedAtTeesMakeOneFootprintBeyondTheTees) {
  // Two rooms of walls alone, 5000 x 5000 side by side; the wall between them
  // meets the outer walls at two tees of three wall ends. A strip across the
  // west room cuts the walls into a piece west of it and one east of it that
  // runs on past both tees (round the east room).
  const AcGePoint3d pts[] = {{0, 0, 0}, {5000, 0, 0}, {10000, 0, 0}, {10000, 5000, 0}, {5000, 5000, 0}, {0, 5000, 0}};
  for (int i = 0; i < 6; ++i) append(new CKwAcWall(pts[i], pts[(i + 1) % 6], 240));
  append(new CKwAcWall(pts[1], pts[4], 240));
  WallExport::JoinWalls();
  strip({{2500, 0, 0}, {2500, 5000, 0}}, 800);
  AcDbObjectIdArray made;
  std::vector<Box> got = generate(made);
  ASSERT_EQ(got.size(), 2u);
  expectBox(got[0], {-120, -120, 2100, 5120}, "west");
  expectBox(got[1], {2900, -120, 10120, 5120}, "east");
}

TEST_F(AutoSegment, PartsNoBandTouchesAndFloorsWithoutStripsGiveNoSegment) {
  slab({0, 0, 12000, 6000});
  slab({20000, 0, 25000, 6000});  // apart from everything
  AcDbObjectIdArray made;
  EXPECT_TRUE(generate(made).empty()) << "no strip yet";
  strip({{6000, 0, 0}, {6000, 6000, 0}}, 800);
  std::vector<Box> got = generate(made);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_LT(got[1].x1, 12000.0 + 1e-3);
}

TEST_F(AutoSegment, ASecondRunRepeatsTheFirstAndKeepsNothingNew) {
  slab({0, 0, 12000, 6000});
  strip({{6000, 0, 0}, {6000, 6000, 0}}, 800);
  AcDbObjectIdArray first, second;
  ASSERT_EQ(generate(first).size(), 2u);
  EXPECT_TRUE(generate(second).empty());
  EXPECT_EQ(countOf(CKwAcSGD::desc()), 2);
}

TEST_F(AutoSegment, WithoutACurrentSegmentComponentNothingIsMade) {
  slab({0, 0, 12000, 6000});
  strip({{6000, 0, 0}, {6000, 6000, 0}}, 800);
  ASSERT_TRUE(manager().SetCurComID(-1));
  AcDbObjectIdArray made;
  EXPECT_TRUE(generate(made).empty());
  EXPECT_EQ(countOf(CKwAcSGD::desc()), 0);
}

}  // namespace
