// CCorrectByAxis: points of new components near axis lines move onto them.
#include "OpsTestSupport.h"
#include "kernel/check/CorrectByAxis.h"
#include "siblings/AxisExport.h"

using namespace opstest;

namespace {

// Places components near a small grid of axis lines, runs AlignByAxis on their ids and reads the
// stored points back to see which moved. A point within 10 of a line goes to the nearest place on
// it, and one close to two lines goes to their crossing. The grid has to stand before the call,
// since the axes are looked up in the drawing. The returned number counts the components changed,
// not their vertices.
class CorrectByAxisTest : public DrawingTest {
 protected:
  // Axis lines x = 0, 6000 and y = 0, 6000, reaching 1000 beyond.
  void grid() {
    AcDbObjectIdArray made;
    ASSERT_TRUE(CAxisExport::CreateAxisGrid(AcGePoint3d(0, 0, 0), {6000}, {6000}, 1000.0, made, db_));
  }
  // A failed open is reported and yields the origin, so a null pointer is not followed.
  AcGePoint3d insertOf(const AcDbObjectId& id) {
    CKwAcDotEnt* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    AcGePoint3d p = e ? e->GetInsertPt() : AcGePoint3d();
    if (e) e->close();
    return p;
  }
  std::vector<V> centreOf(const AcDbObjectId& id) {
    CKwAcLineEnt* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    AcDbPolyline c;
    if (e) {
      e->GetPolyCent(c);
      e->close();
    }
    return verts(c);
  }
};

TEST_F(CorrectByAxisTest, APointThreeAwaySnapsAndOneThirtyAwayStays) {
  grid();
  AcDbObjectId near = dotEnt<CKwAcPD>(AcGePoint3d(3, 2500, 0), 807);
  AcDbObjectId far = dotEnt<CKwAcPD>(AcGePoint3d(30, 3500, 0), 807);
  EXPECT_EQ(CCorrectByAxis::AlignByAxis(db_, ids({near, far})), 1);
  EXPECT_TRUE(insertOf(near).isEqualTo(AcGePoint3d(0, 2500, 0)));
  EXPECT_TRUE(insertOf(far).isEqualTo(AcGePoint3d(30, 3500, 0)));
}

TEST_F(CorrectByAxisTest, WhereAPointGoes) {
  grid();
  struct Case {
    const char* what;
    AcGePoint3d at, to;
  };
  // The lines end at 7000, so (7004, 6000) goes back by 4 to the end point. (7020, 6003) is only 3
  // off the extended line but about 20 from its end, beyond the 10 allowed, and stays. At (3, -4)
  // both x = 0 and y = 0 are in reach, which gives (0, 0).
  const Case cases[] = {
      {"on a line already", {0, 2000, 0}, {0, 2000, 0}},
      {"3 left of x = 6000", {5997, 3000, 0}, {6000, 3000, 0}},
      {"exactly the capture distance", {10, 3000, 0}, {0, 3000, 0}},
      {"just beyond it", {10.5, 3000, 0}, {10.5, 3000, 0}},
      {"near a crossing", {3, -4, 0}, {0, 0, 0}},
      {"near the end of a line", {7004, 6000, 0}, {7000, 6000, 0}},
      {"beyond the end of a line", {7020, 6003, 0}, {7020, 6003, 0}},
      {"between the lines", {3000, 3000, 0}, {3000, 3000, 0}},
      {"elevation kept", {3, 3000, -450}, {0, 3000, -450}},
  };
  for (const Case& c : cases) {
    AcDbObjectId id = dotEnt<CKwAcStep>(c.at, 806);
    // No database is passed here, and the grid is still expected to be found.
    CCorrectByAxis::AlignByAxis(nullptr, ids({id}));
    AcGePoint3d got = insertOf(id);
    EXPECT_NEAR(got.x, c.to.x, 1e-9) << c.what;
    EXPECT_NEAR(got.y, c.to.y, 1e-9) << c.what;
    EXPECT_NEAR(got.z, c.to.z, 1e-9) << c.what;
  }
}

TEST_F(CorrectByAxisTest, LineAndAreaVerticesMoveOneByOne) {
  grid();
  // Each vertex is judged alone: (3000, 8) is near y = 0 only and keeps its x, while (5993, 6002)
  // is 7 and 2 away from two lines and takes both.
  AcDbObjectId apron = lineCom<CKwAcSS>(804, poly({{4, 5, 0}, {3000, 8, 0}, {5993, 6002, 0}}));
  AcDbObjectId well = areaEnt<CKwAcWell>(rect(2, 1000, 2000, 5995), 810);
  EXPECT_EQ(CCorrectByAxis::AlignByAxis(db_, ids({apron, well})), 2);
  std::vector<V> c = centreOf(apron);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[0].x, 0, 1e-9);
  EXPECT_NEAR(c[0].y, 0, 1e-9);
  EXPECT_NEAR(c[1].x, 3000, 1e-9);
  EXPECT_NEAR(c[1].y, 0, 1e-9);
  EXPECT_NEAR(c[2].x, 6000, 1e-9);
  EXPECT_NEAR(c[2].y, 6000, 1e-9);
  AcDbPolyline b;
  ASSERT_TRUE(VxPubFun::GetBound(well, b));
  std::vector<V> w = verts(b);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_NEAR(w[0].x, 0, 1e-9);
  EXPECT_NEAR(w[0].y, 1000, 1e-9);
  EXPECT_NEAR(w[1].x, 2000, 1e-9);
  EXPECT_NEAR(w[2].y, 6000, 1e-9);
  EXPECT_NEAR(w[3].x, 0, 1e-9);
  EXPECT_NEAR(w[3].y, 6000, 1e-9);
}

TEST_F(CorrectByAxisTest, NoSegmentCollapses) {
  grid();
  // Two vertices both 4 from the crossing at (0, 0): the second would land on the first.
  AcDbObjectId apron = lineCom<CKwAcSS>(804, poly({{4, 0, 0}, {0, 4, 0}, {0, 3000, 0}}));
  // The first vertex takes the crossing. The second stays although it is within reach, because
  // following it there would leave a segment of zero length.
  CCorrectByAxis::AlignByAxis(db_, ids({apron}));
  std::vector<V> c = centreOf(apron);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[0].x, 0, 1e-9);
  EXPECT_NEAR(c[0].y, 0, 1e-9);
  EXPECT_NEAR(c[1].x, 0, 1e-9);  // kept where it was
  EXPECT_NEAR(c[1].y, 4, 1e-9);
}

TEST_F(CorrectByAxisTest, NothingHappensWithoutAGridOrForWhatIsSkipped) {
  // Lines that are not on the axis layer are no grid.
  line(0, -1000, 0, 7000);
  AcDbObjectId ramp = dotEnt<CKwAcPD>(AcGePoint3d(3, 2500, 0), 807);
  EXPECT_EQ(CCorrectByAxis::AlignByAxis(db_, ids({ramp})), 0);
  EXPECT_TRUE(insertOf(ramp).isEqualTo(AcGePoint3d(3, 2500, 0)));

  grid();
  AcDbObjectId gone = dotEnt<CKwAcPD>(AcGePoint3d(3, 1000, 0), 807);
  erase(gone);
  AcDbObjectId plain = polyline(poly({{3, 0, 0}, {3, 100, 0}}));
  AcDbObjectId wall = append(new CKwAcWall(AcGePoint3d(3, 0, 0), AcGePoint3d(3, 3000, 0), 240));
  // plain and wall lie 3 from x = 0, well within reach, so a result of 0 shows that their kinds
  // are passed over.
  EXPECT_EQ(CCorrectByAxis::AlignByAxis(db_, ids({AcDbObjectId::kNull, gone, plain, wall})), 0);
  AcDbPolyline p;
  AcDbPolyline* pl = nullptr;
  ASSERT_EQ(acdbOpenObject(pl, plain, AcDb::kForRead), Acad::eOk);
  AcGePoint3d p0;
  pl->getPointAt(0, p0);
  pl->close();
  EXPECT_DOUBLE_EQ(p0.x, 3.0);
  // An erased axis line is no grid either.
  AcDbObjectIdArray axes;
  db_->idsOfClass(AcDbLine::desc(), false, axes);
  for (int i = 0; i < axes.length(); ++i) erase(axes[i]);
  // ramp is still 3 from x = 0 and would move if an erased axis counted.
  EXPECT_EQ(CCorrectByAxis::AlignByAxis(db_, ids({ramp})), 0);
}

}  // namespace
