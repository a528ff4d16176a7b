// The outline of a line component as points and bulges, and the scope that
// turns the fill of raft foundations off while it lives.
#include <cmath>

#include "areas/AreasTestSupport.h"

#include "geometry/KwPoly.h"

namespace {

using areastest::rect;
using enttest::poly;
using enttest::V;

class LineOutline : public areastest::AreasTest {
 protected:
  AcDbObjectId apron(const AcDbPolyline& cent, double width, double leftWidth) {
    auto* ss = new CKwAcSS();
    EXPECT_TRUE(ss->SetComId(comOfType(804)));
    EXPECT_TRUE(ss->SetPolyCent(cent));
    EXPECT_TRUE(ss->setWidth(width));
    EXPECT_TRUE(ss->SetLeftWidth(leftWidth));
    return append(ss);
  }
  AcDbObjectId raft(double x0) {
    auto* r = new CKwAcMtjc;
    EXPECT_TRUE(r->SetBound(rect(x0, 0, x0 + 5000, 5000)));
    return append(r);
  }
  int fillOf(const AcDbObjectId& id) {
    AcDbObjectPointer<CKwAcMtjc> r(id, AcDb::kForRead);
    EXPECT_EQ(r.openStatus(), Acad::eOk);
    return r.openStatus() == Acad::eOk ? r->IsFillEnt() : -1;
  }
};

}  // namespace

TEST_F(LineOutline, AnOpenComponentGivesOneSideThenTheOtherBack) {
  struct Case {
    const char* name;
    AcDbPolyline cent;
    double width, leftWidth;
    int withoutLeft;
    std::vector<V> expect;
  };
  const Case cases[] = {
      {"straight: the right side, then the centre line back", poly({{0, 0, 0}, {10000, 0, 0}}), 1000, 400, 0,
       {{0, -1000, 0}, {10000, -1000, 0}, {10000, 0, 0}, {0, 0, 0}}},
      {"left width taken off: the right side, then the left side back", poly({{0, 0, 0}, {10000, 0, 0}}), 1000, 400, 1,
       {{0, -600, 0}, {10000, -600, 0}, {10000, 400, 0}, {0, 400, 0}}},
      // A half circle turning left: its right side is the larger circle, and
      // run back the centre arc carries the negated bulge.
      {"an arc", poly({{0, 0, 1}, {2000, 0, 0}}), 200, 0, 0, {{-200, 0, 1}, {2200, 0, 0}, {2000, 0, -1}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = apron(c.cent, c.width, c.leftWidth);
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    ASSERT_EQ(pub().GetLineEntOutline(id, pts, bulges, c.withoutLeft), 1);
    ASSERT_EQ(pts.length(), static_cast<int>(c.expect.size()));
    ASSERT_EQ(bulges.length(), pts.length());
    for (int i = 0; i < pts.length(); ++i) {
      EXPECT_NEAR(pts[i].x, c.expect[i].x, 1e-9) << i;
      EXPECT_NEAR(pts[i].y, c.expect[i].y, 1e-9) << i;
      EXPECT_NEAR(bulges[i], c.expect[i].bulge, 1e-9) << i;
    }
  }
}

TEST_F(LineOutline, AClosedComponentGivesOneLoopByItsDirection) {
  struct Case {
    const char* name;
    AcDbPolyline cent;
    int withoutLeft;
    double lo, hi;  // the loop's square extents
  };
  const AcDbPolyline ccw = rect(0, 0, 10000, 10000);
  const AcDbPolyline cw = poly({{0, 0, 0}, {0, 10000, 0}, {10000, 10000, 0}, {10000, 0, 0}}, true);
  const Case cases[] = {
      {"counter-clockwise: moved right by the width", ccw, 0, -1000, 11000},
      {"counter-clockwise, left width taken off", ccw, 1, -600, 10600},
      {"clockwise: moved left by the left width", cw, 0, -400, 10400},
      {"clockwise, left width taken off: still the left width", cw, 1, -400, 10400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id = apron(c.cent, 1000, 400);
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    ASSERT_EQ(pub().GetLineEntOutline(id, pts, bulges, c.withoutLeft), 1);
    AcDbPolyline loop;
    ASSERT_TRUE(KwPoly::CreatePoly(loop, pts, bulges, 1));
    EXPECT_NEAR(enttest::area(loop), (c.hi - c.lo) * (c.hi - c.lo), 1e-3);
    AcDbExtents ext;
    ASSERT_EQ(loop.getGeomExtents(ext), Acad::eOk);
    EXPECT_NEAR(ext.minPoint().x, c.lo, 1e-6);
    EXPECT_NEAR(ext.maxPoint().y, c.hi, 1e-6);
    // The loop runs as the centre line does.
    EXPECT_EQ(KwPoly::GetPolyDirc(loop).z, KwPoly::GetPolyDirc(c.cent).z);
  }
}

TEST_F(LineOutline, SomethingElseGivesNothingAndChangesNothing) {
  AcDbObjectId area = buildArea(rect(0, 0, 1000, 1000));
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(1, 2, 3));
  AcGeDoubleArray bulges;
  bulges.append(0.5);
  for (const AcDbObjectId& id : {area, AcDbObjectId()}) {
    EXPECT_EQ(pub().GetLineEntOutline(id, pts, bulges, 0), 0);
    ASSERT_EQ(pts.length(), 1);
    EXPECT_EQ(bulges.length(), 1);
  }
}

TEST_F(LineOutline, TheFillGuardTurnsRaftsOffWhileItLives) {
  AcDbObjectId a = raft(0), b = raft(10000);
  AcDbObjectId other = buildArea(rect(0, 0, 1000, 1000));
  AcDbObjectIdArray ids;
  ids.append(a);
  ids.append(other);
  ids.append(AcDbObjectId());
  ids.append(b);
  {
    CMtjcFillGuard guard(ids);
    EXPECT_EQ(fillOf(a), 0);
    EXPECT_EQ(fillOf(b), 0);
    EXPECT_EQ(db->numOpenObjects(), 0);
  }
  EXPECT_EQ(fillOf(a), 1);
  EXPECT_EQ(fillOf(b), 1);
  // A raft held open elsewhere is passed over, and the others still change.
  {
    AcDbObjectPointer<CKwAcMtjc> held(a, AcDb::kForWrite);
    ASSERT_EQ(held.openStatus(), Acad::eOk);
    CMtjcFillGuard guard(ids);
    EXPECT_EQ(held->IsFillEnt(), 1);
    EXPECT_EQ(fillOf(b), 0);
  }
  EXPECT_EQ(fillOf(b), 1);
}
