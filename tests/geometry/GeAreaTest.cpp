// CGeArea, CGeAreaSub and AreaOpr: areas from outlines, point and cover
// tests with tolerances, set operations that keep arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "GeoTestUtil.h"
#include "geometry/AreaOpr.h"
#include "geometry/GeArea.h"

namespace {

// Returns a value, so it can only use EXPECT: gtest's ASSERT macros need a void function. A
// refused outline is therefore reported as a failure, and the caller still gets an area to go on
// with.
CGeArea areaOf(const AcDbPolyline& pl) {
  CGeArea a;
  EXPECT_TRUE(a.ResignFrom(pl));
  return a;
}

CGeArea rect(double x0, double y0, double x1, double y1) { return areaOf(rectPoly(x0, y0, x1, y1)); }

// Two vertices at the ends of the horizontal diameter, each with bulge 1.0, a half turn. Both arcs
// run counter-clockwise, the lower half first, so the outline has vertices at (cx - r, cy) and (cx
// + r, cy) and nowhere else.
CGeArea circle(double cx, double cy, double r) {
  return areaOf(poly({{cx - r, cy, 1.0}, {cx + r, cy, 1.0}}, true));
}

// Summing the pieces keeps the checks free of the order in which an operation returns them.
double total(const CArray<CGeArea>& parts) {
  double s = 0;
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) s += parts[i].GetArea();
  return s;
}

}  // namespace

TEST(CGeArea, FromPolylines) {
  struct Case {
    const char* name;
    AcDbPolyline pl;
    bool made;
    double area;
    int borders;
  };
  // The open outline gains a third border, its closing chord, and encloses 40 · 30 / 2 = 600.
  // Bulge 1.0 on a side of 20 adds a half disc of radius 10, or 50π, outwards because the loop
  // runs counter-clockwise. Five vertices with one repeated give four borders, as the zero-length
  // side is dropped.
  const Case cases[] = {
      {"closed rectangle", rectPoly(0, 0, 40, 30), true, 1200, 4},
      {"open outline closes by its chord", poly({{0, 0, 0}, {40, 0, 0}, {40, 30, 0}}, false), true, 600, 3},
      {"square with a round side", poly({{0, 0, 1.0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}, true), true,
       400 + 50 * kPi, 4},
      {"repeated vertices dropped", poly({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), true, 100,
       4},
      {"one point", poly({{5, 5, 0}}, true), false, 0, 0},
      {"a line back and forth", poly({{0, 0, 0}, {10, 0, 0}}, true), false, 0, 0},
      {"collinear points", poly({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, true), false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No accepted row expects an area of 1, so a leftover of this square cannot pass for a new
    // outline.
    CGeArea a = rect(100, 100, 101, 101);  // what was there before
    EXPECT_EQ(a.ResignFrom(c.pl), c.made);
    if (!c.made) {
      EXPECT_NEAR(a.GetArea(), 1.0, 1e-12) << "a refused outline changes nothing";
      continue;
    }
    EXPECT_NEAR(a.GetArea(), c.area, 1e-9);
    EXPECT_EQ(a.GetBorderCount(), c.borders);
    // The way back must give a closed polyline even for the row whose source was open.
    AcDbPolyline back;
    ASSERT_TRUE(a.GetPoly(back));
    EXPECT_TRUE(back.isClosed());
    EXPECT_NEAR(plArea(back), c.area, 1e-9);
  }
}

TEST(CGeArea, BordersInOrder) {
  CGeArea a = areaOf(poly({{0, 0, 1.0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}, true));
  CArray<CGeBorder> borders;
  a.GetBorders(borders);
  ASSERT_EQ(borders.GetSize(), 4);
  EXPECT_TRUE(borders[0].IsArc());
  // The index wraps at 4, so the last border is also checked to end where the first begins.
  for (INT_PTR i = 0; i < 4; ++i)
    EXPECT_TRUE(borders[i].GetPointEnd().isEqualTo(borders[(i + 1) % 4].GetPointBegin())) << i;
  CGeArea again(borders);
  EXPECT_NEAR(again.GetArea(), a.GetArea(), 1e-9);
  // An index past the last border yields a null border.
  EXPECT_TRUE(a.GetBorderAt(9).IsNull());
  CArray<CGeBorder> fromPl;
  EXPECT_EQ(AreaOpr::GetBorderFrom(rectPoly(0, 0, 5, 5), fromPl), 4);
  // Unlike an area, an open polyline gets no closing chord here. Of its three spans the
  // zero-length one is dropped, leaving 2. The array still holds the four borders of the call
  // before, which the returned count does not include.
  EXPECT_EQ(AreaOpr::GetBorderFrom(poly({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 5, 0}}, false), fromPl), 2);
  EXPECT_EQ(AreaOpr::GetBorderFrom(a, fromPl), 4);
}

TEST(CGeArea, IsPtIn) {
  CGeArea a = areaOf(poly({{0, 0, 1.0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}, true));  // bulges down to y = -10
  struct Case {
    const char* name;
    AcGePoint3d p;
    double tol;
    // 0 is outside, 1 inside and 2 on the outline within the tolerance.
    int where;
  };
  // The arc's lowest point is (10, -10), so (10, -10.5) lies 0.5 off it: outside at 1e-6, but on
  // the outline at 1.0.
  const Case cases[] = {
      {"inside", AcGePoint3d(10, 10, 0), 1e-6, 1},
      {"in the round part", AcGePoint3d(10, -9, 0), 1e-6, 1},
      {"below the round part", AcGePoint3d(10, -10.5, 0), 1e-6, 0},
      {"on it within the tolerance", AcGePoint3d(10, -10.5, 0), 1.0, 2},
      {"on a side", AcGePoint3d(20, 5, 0), 1e-6, 2},
      {"outside", AcGePoint3d(25, 5, 0), 1.0, 0},
      {"z does not matter", AcGePoint3d(10, 10, 500), 1e-6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(a.IsPtIn(c.p, c.tol), c.where);
  }
  EXPECT_EQ(CGeArea().IsPtIn(AcGePoint3d(0, 0, 0)), 0);
}

TEST(CGeArea, CoverWithTolerance) {
  // A raft and pits in it, on its edge and across it (the pit attachment asks with 1.0).
  CGeArea raft = rect(0, 0, 10000, 8000);
  struct Case {
    const char* name;
    CGeArea pit;
    double tol;
    int covered;
  };
  // The tolerance is a distance past the edge: 0.5 over passes at 1.0, 5 over does not. The circle
  // about x = 9500 reaches exactly x = 10000, so it is covered even at 1e-6. An empty area counts
  // as not covered, whichever side of the question it is on.
  const Case cases[] = {
      {"pit inside", rect(1000, 1000, 2000, 2000), 1.0, 1},
      {"pit on the edge", rect(9000, 1000, 10000, 2000), 1.0, 1},
      {"pit 0.5 over the edge", rect(9000, 1000, 10000.5, 2000), 1.0, 1},
      {"pit 5 over the edge", rect(9000, 1000, 10005, 2000), 1.0, 0},
      {"round pit inside", circle(5000, 4000, 500), 1.0, 1},
      {"round pit touching the edge from inside", circle(9500, 4000, 500), 1e-6, 1},
      {"round pit across the edge", circle(10000, 4000, 500), 1.0, 0},
      {"the raft itself", rect(0, 0, 10000, 8000), 1e-6, 1},
      {"an empty area", CGeArea(), 1.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(raft.IsCover(c.pit, c.tol), c.covered);
  }
  EXPECT_EQ(CGeArea().IsCover(raft, 1.0), 0);
}

// Contact is enough here, whereas CGeAreaSub::Insect returns no piece for areas that merely touch.
TEST(CGeArea, IntersectWithCountsTouching) {
  CGeArea a = rect(0, 0, 100, 100);
  EXPECT_TRUE(a.IntersectWith(rect(50, 50, 150, 150)));
  EXPECT_TRUE(a.IntersectWith(rect(100, 0, 200, 100)));  // a shared edge, as pieces cut beside a band
  // Only the corner (100, 100) is shared.
  EXPECT_TRUE(a.IntersectWith(rect(100, 100, 200, 200)));
  EXPECT_FALSE(a.IntersectWith(rect(101, 0, 200, 100)));
  // The gap of 1 that separated the same two areas above is now within the tolerance.
  EXPECT_TRUE(a.IntersectWith(rect(101, 0, 200, 100), 1.5));
  // The circle's leftmost point, (100, 50), touches the middle of the right side.
  EXPECT_TRUE(a.IntersectWith(circle(150, 50, 50)));
  EXPECT_FALSE(a.IntersectWith(CGeArea()));
}

TEST(CGeArea, Adjust) {
  // The loop runs clockwise, and its negative bulge makes the right side swell outwards. Turning
  // the loop round must negate that bulge and keep it on the same side, or the area compared below
  // would change.
  AcDbPolyline cw = poly({{0, 0, 0}, {0, 10, 0}, {10, 10, -0.5}, {10, 0, 0}}, true);
  CGeArea a = areaOf(cw);
  const double area = a.GetArea();
  AcDbPolyline out;
  // 1 asks for counter-clockwise, which has a positive signed area, and 0 for clockwise. The
  // return value tells whether there was an outline to turn, hence 0 for the empty area.
  ASSERT_EQ(a.Adjust(1), 1);
  ASSERT_TRUE(a.GetPoly(out));
  double signedArea = 0;
  out.getSignedArea(signedArea);
  EXPECT_NEAR(signedArea, area, 1e-9);
  ASSERT_EQ(a.Adjust(0), 1);
  ASSERT_TRUE(a.GetPoly(out));
  out.getSignedArea(signedArea);
  EXPECT_NEAR(signedArea, -area, 1e-9);
  CGeArea empty;
  EXPECT_EQ(empty.Adjust(1), 0);
}

TEST(CGeAreaSub, Operations) {
  CGeArea building = rect(0, 0, 10000, 8000);
  // Centred on the building's right edge, so exactly half of the disc, π · 1000² / 2, lies inside.
  CGeArea well = circle(10000, 4000, 1000);
  CArray<CGeArea> parts;
  // The return value reports success and not the number of pieces: it is also 1 further down where
  // no piece remains. Each successful call replaces what parts held, so the array is reused
  // without clearing.
  ASSERT_EQ(CGeAreaSub::Insect(building, well, parts, 1.0), 1);
  ASSERT_EQ(parts.GetSize(), 1);
  EXPECT_NEAR(parts[0].GetArea(), kPi * 1e6 / 2, 1e-6);
  // The half disk comes back with its arc exact.
  CArray<CGeBorder> borders;
  parts[0].GetBorders(borders);
  int arcs = 0;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i)
    if (borders[i].IsArc()) {
      ++arcs;
      EXPECT_NEAR(borders[i].GetRadius(), 1000, 1e-7);
    }
  // At least one and not exactly one: the circle is drawn as two half arcs meeting at (9000,
  // 4000), which lies inside the building, so the half disc may carry two quarter arcs.
  EXPECT_GE(arcs, 1);

  ASSERT_EQ(CGeAreaSub::Subtract(building, well, parts, 1.0), 1);
  ASSERT_EQ(parts.GetSize(), 1);
  EXPECT_NEAR(parts[0].GetArea(), 80e6 - kPi * 1e6 / 2, 1e-6);
  ASSERT_EQ(CGeAreaSub::Unite(building, well, parts), 1);
  EXPECT_NEAR(total(parts), 80e6 + kPi * 1e6 / 2, 1e-6);

  // A hole: the piece keeps it.
  ASSERT_EQ(CGeAreaSub::Subtract(building, circle(5000, 4000, 1000), parts), 1);
  ASSERT_EQ(parts.GetSize(), 1);
  EXPECT_EQ(parts[0].GetHoleCount(), 1);
  EXPECT_EQ(parts[0].IsPtIn(AcGePoint3d(5000, 4000, 0)), 0);

  // Areas that only touch, or overlap by a sliver thinner than 2·tol, give no piece.
  ASSERT_EQ(CGeAreaSub::Insect(building, rect(10000, 0, 12000, 8000), parts, 1.0), 1);
  EXPECT_EQ(parts.GetSize(), 0);
  // The overlap is 1.5 wide, under 2 · 1.0, and is dropped; the one of 10 below is kept.
  ASSERT_EQ(CGeAreaSub::Insect(building, rect(9998.5, 0, 12000, 8000), parts, 1.0), 1);
  EXPECT_EQ(parts.GetSize(), 0);
  ASSERT_EQ(CGeAreaSub::Insect(building, rect(9990, 0, 12000, 8000), parts, 1.0), 1);
  EXPECT_EQ(parts.GetSize(), 1);

  // The first two squares overlap by 5 and merge into 150, the third stands alone with 100, and
  // the empty area is skipped: two pieces, 250 in all.
  CArray<CGeArea> list;
  list.Add(rect(0, 0, 10, 10));
  list.Add(rect(5, 0, 15, 10));
  list.Add(rect(100, 0, 110, 10));
  list.Add(CGeArea());
  ASSERT_EQ(CGeAreaSub::UniteAll(list, parts), 1);
  EXPECT_EQ(parts.GetSize(), 2);
  EXPECT_NEAR(total(parts), 250, 1e-9);
  // Cutting the list from the strip leaves x from 15 to 100 and from 110 to 200, that is 850 + 900
  // = 1750.
  ASSERT_EQ(CGeAreaSub::SubtractAll(rect(0, 0, 200, 10), list, parts), 1);
  EXPECT_EQ(parts.GetSize(), 2);
  EXPECT_NEAR(total(parts), 2000 - 250, 1e-9);
}

TEST(CGeAreaSub, BadInputLeavesThePartsAlone) {
  // A loop that crosses itself (not symmetric, so it still has a signed area).
  CGeArea bowtie = areaOf(poly({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 5, 0}}, true));
  CArray<CGeArea> parts;
  // A known piece put in beforehand shows that a failed call neither clears nor adds to the array.
  parts.Add(rect(0, 0, 1, 1));
  EXPECT_EQ(CGeAreaSub::Insect(rect(0, 0, 10, 10), bowtie, parts), 0);
  EXPECT_EQ(CGeAreaSub::Unite(bowtie, rect(0, 0, 10, 10), parts), 0);
  CArray<CGeArea> list;
  list.Add(bowtie);
  EXPECT_EQ(CGeAreaSub::UniteAll(list, parts), 0);
  ASSERT_EQ(parts.GetSize(), 1);
  EXPECT_NEAR(parts[0].GetArea(), 1, 1e-12);
}

TEST(AreaOpr, GetRect) {
  // The corners come in descending order, so the result must not depend on which one is given
  // first.
  CGeArea window = AreaOpr::GetRect(AcGePoint3d(30, 40, 0), AcGePoint3d(10, 10, 0));
  EXPECT_NEAR(window.GetArea(), 600, 1e-9);
  EXPECT_EQ(window.IsPtIn(AcGePoint3d(20, 20, 0)), 1);
  EXPECT_EQ(window.IsPtIn(AcGePoint3d(5, 20, 0)), 0);
  // A click: the 250 square about the point.
  CGeArea click = AreaOpr::GetRect(AcGePoint3d(1000, 1000, 0), 250, 250, AcGeVector3d(1, 0, 0));
  EXPECT_NEAR(click.GetArea(), 62500, 1e-9);
  AcGePoint3d lo, hi;
  ASSERT_TRUE(click.GetExtents(lo, hi));
  EXPECT_NEAR(lo.x, 875, 1e-9);
  EXPECT_NEAR(hi.y, 1125, 1e-9);
  // The direction is not of unit length, yet the area stays 100 · 20. Both test points are about
  // 42.4 from the centre: along the long side that is within 50, across it far beyond 10.
  CGeArea turned = AreaOpr::GetRect(AcGePoint3d(0, 0, 0), 100, 20, AcGeVector3d(1, 1, 0));
  EXPECT_NEAR(turned.GetArea(), 2000, 1e-9);
  EXPECT_EQ(turned.IsPtIn(AcGePoint3d(30, 30, 0)), 1);
  EXPECT_EQ(turned.IsPtIn(AcGePoint3d(30, -30, 0)), 0);
  // A rectangle without width comes back as an empty area.
  EXPECT_TRUE(AreaOpr::GetRect(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0)).IsEmpty());
}
