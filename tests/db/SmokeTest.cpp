/*
 * Appends a line and reopens it by id to measure it, then measures a polyline with an arc.
 */
#include <array>

#include "db/DbTestUtil.h"

TEST_F(DbTest, Smoke) {
  auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcDbObjectId id = append(l);
  ASSERT_FALSE(id.isNull());
  AcDbLine* p = nullptr;
  ASSERT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
  double len = 0;
  p->getLength(len);
  EXPECT_DOUBLE_EQ(len, 10);
  p->close();
  AcDbPolyline pl = makePolyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, false);
  double L = 0;
  pl.getLength(L);
  // Bulge 1 on a chord of 10 is a half circle: radius 5, arc 5 * pi, plus the straight 10.
  EXPECT_NEAR(L, 5 * kPi + 10, 1e-12);
}
